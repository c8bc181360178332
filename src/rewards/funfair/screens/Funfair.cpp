/*
 * Builds the funfair as one hidden page with two tabs, and wires the wheel and the challenge to
 * it. Opening a tab opens the page and loads that tab's graphics; the matching scene template then
 * builds the screen inside the shared content object. Closing it destroys the graphics and runs
 * the tab's exit action. The wheel and the challenge are added to the scene's root, so they
 * outlast the screens that show them.
 */
#include "rewards/funfair/screens/Funfair.h"

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "rewards/funfair/screens/ChallengeScreen.h"
#include "rewards/funfair/screens/WheelScreen.h"
#include "rewards/screens/PrizeParts.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

// With the tabs centred at x -168 and 168, this width leaves a gap of 20 between them, from -10 to
// 10.
constexpr Vec2 tabSize{316, 108};

// The name is also the stem of the icon and of the button names: "wheel" gives
// Atlas/Funfair/wheel, funfair.wheel, funfair.wheel.open and funfair.wheel.badge.
struct TabDef {
  std::string name;
  std::string title;
  float x;
  Dot dot;
  Graphics graphics;
  Screen screen;
  std::function<void()> onExit;
};

// Answers what opens the tab. Its screen is built when it opens, and goes when it closes.
std::function<void()> AddTab(Wardrobe& wardrobe, Object& page, Object& bar, const TabDef& def) {
  const ButtonDef look{.at = {def.x, 0},
                       .size = tabSize,
                       .icon = "Atlas/Funfair/" + def.name,
                       .text = Localized(bar, def.title)};
  ButtonDef plain = look, lit = look;
  plain.name = "funfair." + def.name;
  lit.name = plain.name + ".open";
  lit.tone = Tone::Selected;
  Button& tab = AddButton(bar, plain);
  Object& current = AddButton(bar, lit).GetObject();
  current.Hide();
  wardrobe.notifs->Add(def.dot, AddDot(bar, plain.name + ".badge", look.at + tabSize / 2.f - 12.f));

  Pet& pet = wardrobe.pet;
  // The definition is copied into both closures, because the one passed in is a temporary that is
  // gone once AddTab returns.
  const auto close = [&pet, &current, def] {
    current.Hide();
    pet.rooms->SetRoomSeen(true);
    pet.hub.loader.graphics.Destroy(def.graphics);
    def.onExit();
  };
  // The room is hidden after OpenPage, so a tab that closes during that call cannot leave the room
  // showing behind the page.
  auto open = [&pet, &page, &current, def, close] {
    pet.rooms->OpenPage(page, close);
    pet.rooms->SetRoomSeen(false);
    current.Show();
    pet.hub.loader.graphics.Load(def.graphics);
    pet.hub.loader.ColliderEnable();
    pet.hub.screenOpened.Raise(def.screen);
  };
  tab.clicked.Connect(open);
  return open;
}

}  // namespace

Funfair BuildFunfair(Wardrobe& wardrobe, IDManager& rewards, const std::vector<ChallengeGame>& games) {
  Pet& pet = wardrobe.pet;
  Scene& scene = rewards.GetScene();
  Resources& resources = scene.GetEngine().resources;
  Wheel& wheel = scene.Root().Add<Wheel>(wardrobe, resources.Read("data/wheel"));
  auto& challenge = scene.Root().Add<ChallengeManager>(wardrobe, resources.Read("data/challenge"), games);
  rewards.spinWon.Connect(wheel, [&wheel] { wheel.Spin(); });

  Object& page = AddBlocker(*pet.hub.screen.pages, {.name = "funfair", .hidden = true});
  Object& content = page.AddChild();
  for (const Graphics graphics : {Graphics::Wheel, Graphics::Challenge})
    pet.hub.loader.graphics.SetParent(graphics, content);
  scene.AddTemplate("Background/Wheel/Graphics",
                    [&wardrobe, &wheel, &rewards](Object& root, std::string_view) {
                      BuildWheelScreen(root, wardrobe, wheel, rewards);
                    });
  scene.AddTemplate("Background/Challenge/Graphics",
                    [&wardrobe, &challenge, &rewards](Object& root, std::string_view) {
                      BuildChallengeScreen(root, wardrobe, challenge, rewards);
                    });

  // The back button and the tab bar both hang from this object, so hiding it during a spin keeps
  // the player from leaving or changing tabs until the wheel stops.
  Object& backMenu = page.AddChild();
  wheel.changed.Connect(backMenu, [&backMenu, &wheel] { backMenu.SetActive(!wheel.IsSpinning()); });
  AddBackButton(backMenu, "funfair.back", [&pet] { pet.rooms->Back(); });
  Object& bar = backMenu.AddChild({.at = {0, -566}, .anchor = Anchor::Bottom});
  const auto openWheel = AddTab(
      wardrobe, page, bar,
      {"wheel", "Wheel", -168, Dot::Wheel, Graphics::Wheel, Screen::Wheel, [&wheel] { wheel.WheelExit(); }});
  const auto openChallenge = AddTab(wardrobe, page, bar,
                                    {"challenge", "Challenge", 168, Dot::Achievement, Graphics::Challenge,
                                     Screen::Challenge, [&challenge] { challenge.ChallengeExit(); }});
  // In any state but Reached the wheel's tab opens.
  return {wheel, [&challenge, openWheel, openChallenge] {
            challenge.GetState() == ChallengeManager::State::Reached ? openChallenge() : openWheel();
          }};
}

}  // namespace zib
