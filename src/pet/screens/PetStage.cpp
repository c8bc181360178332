/*
 * Puts round touch areas on the parts of the pet's rig and turns taps and strokes into animations.
 * The places and sizes come from data, while the reaction to a tap is chosen here by the zone's
 * name. It also makes the dream that can be clicked while the pet is asleep, in a form that needs
 * only a stage and a callback.
 */
#include "pet/screens/PetStage.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "pet/BarManager.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

// The zone is a child of the rig's part, so it moves with the part as the pet is animated. A
// record without "at" is centred on its part.
TouchArea& AddZone(const PetRig& rig, const Data& def) {
  def.AllowOnly({"part", "at", "size"});
  Object& zone =
      rig.Part(def["part"].String())->AddChild({.name = "pet." + def.Key(), .at = def.Pair("at", Vec2{0})});
  return zone.Add<TouchArea>(TouchAreaDef{.size = def["size"].Pair(), .isRound = true, .takesDrags = true});
}

}  // namespace

TouchZones BuildTouchZones(Pet& pet) {
  const Data defs = pet.hub.loader.GetEngine().resources.Read("data/touchZones");
  // Each name must match a record in the data. The lambdas capture nothing, which is what lets
  // them be plain function pointers.
  const std::pair<const char*, void (*)(AnimationManager&)> taps[] = {
      {"head", [](AnimationManager& animation) { animation.Head(); }},
      {"earLeft", [](AnimationManager& animation) { animation.Ear(Side::Left); }},
      {"earRight", [](AnimationManager& animation) { animation.Ear(Side::Right); }},
      {"hip", [](AnimationManager& animation) { animation.Hip(); }},
      {"footLeft", [](AnimationManager& animation) { animation.Foot(Side::Left); }},
      {"footRight", [](AnimationManager& animation) { animation.Foot(Side::Right); }}};

  // One source for all six zones, so moving from one to another does not start a second purr.
  AudioSource& purr = pet.rig.character->AddChild().Add<AudioSource>("Ui/purr");
  TouchZones zones;
  for (const auto& [name, react] : taps) {
    TouchArea& zone = AddZone(pet.rig, defs[name]);
    zone.clicked.Connect([&pet, react] { react(*pet.animation); });
    zone.dragged.Connect([&pet, &purr](Vec2) {
      pet.animation->Caresse();
      // A drag reports many movements; the purr starts again only when the last one has run out.
      if (pet.bar->IsCuddled() && !purr.IsPlaying()) purr.Play();
    });
    zone.dragEnded.Connect([&pet] { pet.animation->CaresseExit(); });
    zones.enableAnimation.emplace_back(zone);
  }
  // The mouth takes no taps or strokes here and stays out of enableAnimation, so switching the
  // other zones does not affect it. It starts disabled and has to be enabled before it can receive
  // food.
  zones.foodContainer = AddZone(pet.rig, defs["mouth"]);
  zones.foodContainer->def.isControl = false;
  zones.foodContainer->SetEnabled(false);
  return zones;
}

Object& BuildSleepMarker(Pet& pet) {
  return AddSleepMarker(*pet.hub.screen.stage, [&pet] { pet.rooms->Open(Room::Bedroom); });
}

Object& AddSleepMarker(Object& stage, std::function<void()> onClick) {
  Button& marker = AddButton(
      stage,
      {.name = "pet.asleep", .at = {0, -40}, .size = {340, 280}, .tone = {}, .onClick = std::move(onClick)});
  Object& dream = AddImage(marker.Face(), {.picture = "Background/Dream"}).GetObject();
  // A child of the dream, so it moves along with the Dream clip.
  AddImage(dream, {.name = "zzz", .picture = "Atlas/Home/zzz", .at = {112, 96}});
  dream.Add<ClipPlayer>("Home", "Dream").playsWhenShown = true;
  marker.GetObject().Hide();
  return marker.GetObject();
}

}  // namespace zib
