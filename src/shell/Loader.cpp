/*
 * Holds the coin and diamond balances and sends each change through `Apply`, which updates the
 * number, its labels and the save together. Creation applies the sound, tutorial and connection
 * state; the start step reads the balances, once later screens have added their labels to
 * `widgets`. One-time panels are announced by signal rather than shown here. A launch stores the
 * time and warns listeners before it asks for the next scene.
 */
#include "shell/Loader.h"

#include <charconv>

#include "engine/animation/Tween.h"
#include "engine/ui/Kit.h"
#include "shell/Controller.h"
#include "shell/TimeCompare.h"

namespace zib {
namespace {

constexpr int frameRate = 40;
constexpr double gainFactor = 2;
constexpr float flashTime = 1.25f;
constexpr float blinkTime = 0.1f;
constexpr float guardTime = 0.05f;
constexpr float coinBurstTime = 2;
constexpr float longAbsence = 900;
constexpr int siblingReward = 5;

}  // namespace

// `particle` reads the member `widgets`, not the emptied `given`, and may do so only because the
// class declares `widgets` before it.
Loader::Loader(Shell& shell, TimeCompare& timeCompare, ScreenGraphics& graphics, LoaderWidgets given)
    : widgets(std::move(given)),
      graphics(graphics),
      shell(shell),
      timeCompare(timeCompare),
      particle("Particles/Particle - Coins", widgets.particleParent) {}

void Loader::OnCreate() {
  GetEngine().audio.SetPaused(shell.prefs.Int("Mute") == 1);
  GetEngine().targetFrameRate = frameRate;
  // Here, because the creation steps of the folders above go by it.
  shell.isTutoEnable = shell.prefs.Int("Tuto") == 1;
  shell.controller->connectionChanged.Connect(*this,
                                              [this](bool isConnected) { ShowConnected(isConnected); });
  // The signal reports changes from here on, so the present state is asked for once.
  ShowConnected(shell.gameServices.IsInitialized());
}

void Loader::OnStart() {
  Promo();
  widgets.fade->SetEnabled(true);
  FadeOut();
  // A negative saved balance becomes 0; the empty changes below write it back and fill the labels.
  coins = std::max(shell.prefs.Int("Coins"), 0);
  diamonds = std::max(shell.prefs.Int("Diamonds"), 0);
  CoinsImmediate();
  DiamondsImmediate();
}

void Loader::OnPause(bool paused) {
  if (!paused && shell.timeDiff > longAbsence) Promo();
}

void Loader::Apply(BalanceChange change, int& balance, std::string_view key,
                   const std::vector<Handle<Label>>& labels) {
  // The double factor makes the whole sum a double, so it cannot overflow before it is saturated:
  // 100 coins with 30 added and 10 charged become 100 + 60 - 10 = 150.
  balance = SaturateToInt(balance + gainFactor * change.add - change.substract);
  for (const Handle<Label>& label : labels) label->SetNumber(balance);
  shell.prefs.SetInt(key, balance);
}

void Loader::CoinsImmediate(BalanceChange change) { Apply(change, coins, "Coins", widgets.coinDisplay); }
void Loader::DiamondsImmediate(BalanceChange change) {
  Apply(change, diamonds, "Diamonds", widgets.diamondDisplay);
}

bool Loader::SpendCoins(int price) {
  // A price equal to the balance is accepted and leaves 0.
  if (coins < price) return false;
  CoinsImmediate({.substract = price});
  return true;
}

bool Loader::SpendDiamonds(int price) {
  if (diamonds < price) return false;
  DiamondsImmediate({.substract = price});
  return true;
}

int Loader::Level() const {
  const std::string_view text = widgets.levelCurrentLabel->Text();
  int level = 0;
  // A label that does not begin with a number leaves the level at 0.
  std::from_chars(text.begin(), text.end(), level);
  return level;
}

void Loader::Fade(Color from, float toAlpha, float seconds) {
  Image& cover = *widgets.fade;
  cover.color = from;
  Tween(cover.GetObject(), TweenChannel::Color, {.duration = seconds},
        [&cover, from, toAlpha](float t) { cover.color.a = Mix(from.a, toAlpha, t); });
}

void Loader::FadeOut() { Fade(palette::white, 0, flashTime); }
void Loader::FadeIn(float fadeTime) { Fade(palette::white.WithAlpha(0), 1, fadeTime); }
void Loader::FadeInScreen() { Fade({0, 0, 0, 1}, 0, blinkTime); }

void Loader::ColliderEnable() {
  widgets.avoidDoubleClick->Show();
  After("ColliderDisable", guardTime, [this] { widgets.avoidDoubleClick->Hide(); });
}

void Loader::ColliderFadeEnable() {
  FadeOut();
  ColliderEnable();
}

void Loader::LoadParticle() {
  // A call during a burst loads nothing and sets no second timer, so the first burst still ends on
  // time.
  if (particle.Load()) After("DestroyParticle", coinBurstTime, [this] { particle.Destroy(); });
}

void Loader::Promo() {
  Preferences& prefs = shell.prefs;
  // Leaving before any mark is written keeps both panels due for a later call.
  if (shell.isTutoEnable || shell.isWaitingLevelUp) return;
  // `PlayerPrefsInit` gives a new save the current version, so this panel is for saves from an
  // older one.
  if (prefs.Float("Version") < Shell::version) {
    prefs.SetInt("New", 1);
    prefs.SetFloat("Version", Shell::version);
    graphics.Load(Graphics::New);
    panelDue.Raise(*widgets.menuNew);
  }
  if (prefs.Int("IsPromo") == 0) {
    prefs.SetInt("IsPromo", 1);
    graphics.Load(Graphics::Promo);
    panelDue.Raise(*widgets.menuPromo);
  }
}

void Loader::OpenSibling(std::string_view paidKey, const Handle<Object>& mark, const std::string& address) {
  // The reward is paid once, and the 5 is doubled on the way to 10 diamonds; later taps only open
  // the link.
  if (shell.prefs.Int(paidKey) == 0) {
    DiamondsImmediate({.add = siblingReward});
    if (mark) mark->Hide();
    shell.prefs.SetInt(paidKey, 1);
  }
  shell.links.Open(address);
}

void Loader::GamesGraphics() {
  if (widgets.keshReward && shell.prefs.Int("Kesh_Share") == 1) widgets.keshReward->Hide();
  if (widgets.quibReward && shell.prefs.Int("Quib_Share") == 1) widgets.quibReward->Hide();
  graphics.Load(Graphics::Games);
}

void Loader::CityGraphics() {
  cityGraphicsLoading.Raise();
  graphics.Load(Graphics::City);
}

void Loader::ShowConnected(bool isConnected) {
  widgets.connectMenu->SetActive(!isConnected);
  widgets.disconnectMenu->SetActive(isConnected);
}

void Loader::Launch(std::string_view scene) {
  OnGameLoad();
  GetEngine().LoadScene(scene);
}

void Loader::OnGameLoad() {
  // The shell outlives the scene, so these flags would otherwise still call the rooms created when
  // the home is built again.
  shell.isRoomCreated = {};
  timeCompare.Quit();
  gameLoading.Raise();
}

}  // namespace zib
