/*
 * Supplies the moving parts of prize panels: clips that play when their object is shown, a badge,
 * and a pet rig. Both pet functions go through one helper that builds the rig, dresses it and then
 * fixes its stage and pose, so they differ only in the look and scale they pass.
 */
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

PetRig AddWavingPet(Object& parent, Vec2 feet, float scale, const Look& look, const Clothes& clothes) {
  const PetRig rig = BuildPetRig(parent.AddChild({.at = feet}), "models/GamePetMachine");
  Dress(rig, look, clothes);
  rig.character->scale = Vec2{scale};
  rig.clip->SetFloat("GROW", shownStage);
  rig.clip->SetFloat("POSE", wavingPose);
  return rig;
}

}  // namespace

Object& AddSunburst(Object& parent, Vec2 at, float size) {
  Object& rays =
      AddImage(parent, {.picture = "Atlas/Level/Level02/sunburst", .at = at, .size = Vec2{size}}).GetObject();
  rays.Add<ClipPlayer>("Levels", "Turn").playsWhenShown = true;
  return rays;
}

void Beckon(Object& object) { object.Add<ClipPlayer>("Levels", "Beckon").playsWhenShown = true; }

void Swell(Object& object) { object.Add<ClipPlayer>("Levels", "Swell").playsWhenShown = true; }

Object& AddDot(Object& parent, std::string name, Vec2 at) {
  return *AddBadge(parent, {.name = std::move(name), .text = "!", .at = at, .box = {40, 40}})
              .GetObject()
              .Parent();
}

PetRig AddPlayersPet(Object& parent, Vec2 feet, float scale, const Wardrobe& wardrobe) {
  return AddWavingPet(parent, feet, scale, wardrobe.dressing->Worn(), wardrobe.clothes);
}

void AddPetWearing(Object& parent, Vec2 feet, const Wardrobe& wardrobe, Category category, int index) {
  const Look& worn = wardrobe.dressing->Worn();
  // Only the hair colour, skin and eyes come from the player, so that other clothes do not
  // distract from the item. They go on before the item, which replaces them if it is itself a skin
  // or eyes.
  Look look{.hairsColor = worn.hairsColor};
  for (const Category own : {Category::Skins, Category::Eyes}) look.Wear(own, worn.item[own]);
  category == Category::Costumes ? look.TryCostume(index) : look.Wear(category, index);
  AddWavingPet(parent, feet, petScale, look, wardrobe.clothes);
}

}  // namespace zib
