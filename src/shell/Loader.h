// The home scene's hub: coins and diamonds, fades, the touch guard, one-time panels and leaving for a game.
#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "shell/ParticleSlot.h"
#include "shell/ScreenGraphics.h"
#include "shell/Shell.h"

namespace zib {

class TimeCompare;

struct LoaderWidgets {
  std::vector<Handle<Label>> coinDisplay;
  std::vector<Handle<Label>> diamondDisplay;
  Handle<Label> levelCurrentLabel;
  Handle<Image> fade;
  Handle<Object> avoidDoubleClick;
  Handle<Object> particleParent;
  Handle<Object> menuNew;
  Handle<Object> menuPromo;
  Handle<Object> connectMenu;
  Handle<Object> disconnectMenu;
  // The marks on the games screen's buttons whose reward is still to be had.
  Handle<Object> keshReward;
  Handle<Object> quibReward;
};

// A gain is credited twice over; a charge is taken as written.
struct BalanceChange {
  int add = 0;
  int substract = 0;
};

class Loader : public Component {
 public:
  Loader(Shell& shell, TimeCompare& timeCompare, ScreenGraphics& graphics, LoaderWidgets given);

  int Coins() const { return coins; }
  int Diamonds() const { return diamonds; }
  void CoinsImmediate(BalanceChange change = {});
  void DiamondsImmediate(BalanceChange change = {});
  // Charge the price and answer true, if the balance covers it.
  [[nodiscard]] bool SpendCoins(int price);
  [[nodiscard]] bool SpendDiamonds(int price);

  // The level that the player sees, which is what every lock goes by.
  int Level() const;

  // A white flash that clears.
  void FadeOut();
  // The screen whitens.
  void FadeIn(float fadeTime);
  // A blink from dark, between two screens.
  void FadeInScreen();

  // Swallows the second half of a double tap.
  void ColliderEnable();
  void ColliderFadeEnable();
  // The coin burst.
  void LoadParticle();

  void GameKesh() { OpenSibling("Kesh_Share", widgets.keshReward, shell.settings.links.kesh); }
  void GameQuib() { OpenSibling("Quib_Share", widgets.quibReward, shell.settings.links.quib); }
  void GameYarro() { shell.links.Open(shell.settings.links.yarro); }

  void GamesGraphics();
  void CityGraphics();

  // Leaves the home for a mini-game or the visit.
  void Launch(std::string_view scene);

  // Screens that are built later add theirs, before the scene starts.
  LoaderWidgets widgets;
  ScreenGraphics& graphics;

  // A one-time panel is ready, to be shown when no other is in its way.
  Signal<Object&> panelDue;
  Signal<> cityGraphicsLoading;
  // The time is stored and the scene is about to go: the pet's turn to pack up.
  Signal<> gameLoading;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  void Apply(BalanceChange change, int& balance, std::string_view key,
             const std::vector<Handle<Label>>& labels);
  void Fade(Color from, float toAlpha, float seconds);
  void Promo();
  void OpenSibling(std::string_view paidKey, const Handle<Object>& mark, const std::string& address);
  void ShowConnected(bool isConnected);
  void OnGameLoad();

  Shell& shell;
  TimeCompare& timeCompare;
  ParticleSlot particle;
  int coins = 0;
  int diamonds = 0;
};

}  // namespace zib
