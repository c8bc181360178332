/*
 * Builds what levels need at startup and stores the parts on the pet, where buttons and other code
 * reach them. The rules, the gift and the level-up sequence are components of one "Levels" object,
 * and each receives its widgets ready made. Widgets that belong to a room or the stage are put
 * under the home screen instead. The menu and the bonus template are added last.
 */
#include "pet/levels/screens/Levels.h"

#include "pet/levels/LevelGift.h"
#include "pet/levels/LevelManager.h"
#include "pet/levels/LevelSequence.h"
#include "pet/levels/screens/LevelBonusPanel.h"
#include "pet/levels/screens/LevelMap.h"

namespace zib {
namespace {

// Nothing has to start the clip: it plays whenever its object is shown.
void Loop(Object& object, std::string clip) {
  object.Add<ClipPlayer>("Levels", std::move(clip)).playsWhenShown = true;
}

// The pictures are added from back to front: sky, rays, podium. The variant is accepted for the
// template's signature, and each variant gets the same backdrop.
void BuildCeremonyBackdrop(Object& backdrop, std::string_view /*variant*/) {
  AddImage(backdrop, {.picture = "Background/LevelUp/sky"});
  Loop(AddImage(backdrop, {.picture = "Background/LevelUp/rays", .at = {0, -80}}).GetObject(), "Turn");
  // Down to where the pet's feet are in the living room.
  AddImage(backdrop, {.picture = "Background/LevelUp/podium", .at = {0, -62}});
}

// Takes only the name, the text and the place from the definition. The place moves the ribbon,
// while the label's offset, box and style are fixed to fit the picture, so a box or style set by a
// caller has no effect.
Label& AddRibbon(Object& parent, const LabelDef& def) {
  Object& ribbon =
      AddImage(parent, {.name = "ribbon", .picture = "Atlas/Level/Level02/ribbon", .at = def.at}).GetObject();
  return AddLabel(ribbon, {def.name, def.text, {0, 12}, {420, 90}, TextOn(Tone::Warning, 68)});
}

// Over the white cover, so that they stay bright while the room fades.
SequenceWidgets BuildBanners(Object& root) {
  // Created before the banners, so the particles come first among the root's children.
  SequenceWidgets widgets{.particleParent = root.AddChild(),
                          .grownBurst = root.AddChild({.at = {0, -120}}).Add<Particles>("Grown")};

  Object& banner = root.AddChild({.name = "levelUp", .at = {0, 290}, .hidden = true});
  AddImage(banner, {.name = "rays", .picture = "Atlas/Level/Level02/sunburst", .size = Vec2{700}});
  Object& star = AddImage(banner, {.name = "star", .picture = "Atlas/Level/Level02/star"}).GetObject();
  // The level and the stage ribbon below are made without text; the sequence receives the labels
  // through the widgets.
  widgets.levelLabel =
      AddLabel(star, {.name = "levelUp.level", .box = {150, 130}, .style = TextOn(Tone::Selected, 112)});
  AddRibbon(banner, {.name = "levelUp.text", .text = Localized(root, "Level up"), .at = {0, -170}});
  widgets.levelUpAnimation = banner.Add<ClipPlayer>("Levels", "LevelUp");

  Object& grown = root.AddChild({.name = "grown", .at = {0, 490}, .hidden = true});
  widgets.stageLabel = AddRibbon(grown, {.name = "grown.stage"});
  widgets.grownAnimation = grown.Add<ClipPlayer>("Levels", "Grown");
  return widgets;
}

GiftWidgets BuildGift(Pet& pet) {
  constexpr Vec2 at{262, -350};
  HomeScreen& screen = pet.hub.screen;
  Object& cake = screen.roomMenu[Room::Living]->AddChild({.at = at, .hidden = true});
  // The button exists before pet.gift is assigned, since BuildGift's result is an argument of
  // LevelGift. The callback looks the gift up only when pressed.
  Button& button = AddButton(cake, {.name = "gift.open", .size = {170, 200}, .tone = {}, .onClick = [&pet] {
                                      pet.gift->OpenGift();
                                    }});
  Loop(AddImage(button.Face(), {.picture = "Atlas/Home/cake", .at = {0, -66}}).GetObject(), "Beckon");
  // The burst has the cake's offset but hangs under the effects, so it can still be seen after the
  // cake is hidden. The Cake clip plays on the whole cake, apart from the Beckon loop on its
  // picture.
  return {.giftAnimation = cake.Add<ClipPlayer>("Levels", "Cake"),
          .diamondsLabel = AddPriceTag(
              button.Face(),
              {.name = "gift.diamonds", .icon = KitPicture("diamond"), .at = {2, -76}, .size = {128, 44}}),
          .burst = screen.effects->AddChild({.at = at}).Add<Particles>("Diamonds"),
          .beforePodium = screen.stage->AddChild({.at = {-10, -175}})};
}

}  // namespace

void BuildLevels(Pet& pet) {
  Scene& scene = pet.hub.loader.GetScene();
  Object& rules = scene.Root().AddChild({.name = "Levels"});
  // The blocker starts hidden and is handed to the manager, which is given the level table by
  // value in the same call.
  pet.level = rules.Add<LevelManager>(pet, LevelTable(scene.GetEngine().resources.Read("data/levels")),
                                      AddBlocker(rules, {.hidden = true}));
  pet.gift = rules.Add<LevelGift>(pet, BuildGift(pet));
  pet.levelSequence = rules.Add<LevelSequence>(pet, BuildBanners(rules));

  scene.AddTemplate("Background/LevelUp/Graphics", BuildCeremonyBackdrop);
  pet.hub.loader.graphics.SetParent(Graphics::LevelUp, *pet.hub.screen.levelUpBG);
  BuildLevelMenu(pet);
  AddLevelBonusTemplate(pet);
}

}  // namespace zib
