#include "rewards/screens/PrizeParts.h"

#include "engine/animation/ClipPlayer.h"
#include "wardrobe/Dresser.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

// One stage for every player, so that the pet fits its panel.
constexpr float shownStage = 4;
constexpr float petScale = 0.68f;
constexpr float wavingPose = 11;

}  // namespace

Object& AddSunburst(Object& parent, Vec2 at, float size) {
  Object& rays =
      AddImage(parent, {.picture = "Atlas/Level/Level02/sunburst", .at = at, .size = Vec2{size}}).GetObject();
  rays.Add<ClipPlayer>("Levels", "Turn").playsWhenShown = true;
  return rays;
}

void Beckon(Object& object) { object.Add<ClipPlayer>("Levels", "Beckon").playsWhenShown = true; }

void AddPetWearing(Object& parent, Vec2 feet, const Wardrobe& wardrobe, Category category, int index) {
  const Look& worn = wardrobe.dressing->Worn();
  Look look{.hairsColor = worn.hairsColor};
  for (const Category own : {Category::Skins, Category::Eyes}) look.Wear(own, worn.item[own]);
  category == Category::Costumes ? look.TryCostume(index) : look.Wear(category, index);

  const PetRig rig = BuildPetRig(parent.AddChild({.at = feet}), "models/GamePetMachine");
  Dress(rig, look, wardrobe.clothes);
  rig.character->scale = Vec2{petScale};
  rig.clip->SetFloat("GROW", shownStage);
  rig.clip->SetFloat("POSE", wavingPose);
}

}  // namespace zib
