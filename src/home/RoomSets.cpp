/*
 * Makes the decoration elements of each room from data, then shows and removes their items as
 * rooms ask for furniture. A flag per room in `pet.shell` records which are up. Opening the
 * decoration page also lifts the room, and InitDeco, handed over with the page, lowers it again.
 */
#include "home/RoomSets.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "pet/AnimationManager.h"
#include "pet/RoomNavigator.h"
#include "wardrobe/Custom.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

// On the shortest screen, what it takes for the floor to be seen over the item card.
constexpr float decoLift = 140;

}  // namespace

RoomSets::RoomSets(Wardrobe& wardrobe, Object& rules, const Data& rooms)
    : wardrobe(wardrobe), pet(wardrobe.pet) {
  Scene& scene = rules.GetScene();
  const auto defs = rooms.Items(allRooms.size());
  for (const Room room : allRooms) {
    // Entries are matched to rooms by their order, not by name.
    const Data& def = defs[static_cast<std::size_t>(room)];
    def.AllowOnly({"name", "behindPet", "beforePet"});
    const auto addElements = [&](std::string_view layer, Object& parent) {
      for (const Data& element : def.Items(layer)) {
        DecorElementDef place{.room = def["name"].String(), .element = element.String()};
        const bool isSky = place.Name() == "LivingSky";
        if (isSky) place.browseSound = "Ui/sky";
        sets[room].emplace_back(rules.Add<DecorElement>(
            wardrobe, place, scene.Keep<ItemList>(scene.GetEngine().resources, place.Name()),
            parent.AddChild({.name = place.element})));
        if (isSky) wardrobe.notifs->livingSky = *sets[room].back();
      }
    };
    // These two calls, in this order, make Elements run from back to front, with the pet between
    // the two layers.
    addElements("behindPet", *pet.hub.screen.roomBG[room]);
    addElements("beforePet", *pet.hub.screen.roomFG[room]);
  }
}

void RoomSets::OnCreate() {
  pet.rooms->furnitureWanted.Connect(*this,
                                     [this](Room room, bool on) { on ? Create(room) : Destroy(room); });
  wardrobe.custom->purchasePressed.Connect(*this, [this] { pet.state.modes.isDeco = true; });
}

void RoomSets::OnStart() {
  // While the tutorial is on, nothing is placed here; `furnitureWanted` can still ask for it.
  if (!pet.shell.isTutoEnable) Create(Room::Living);
}

void RoomSets::Create(Room room) {
  // The exchange marks the room and tells whether it was already up, so a repeated call does
  // nothing.
  if (std::exchange(pet.shell.isRoomCreated[room], true)) return;
  for (const Handle<DecorElement>& element : sets[room]) element->Create();
}

void RoomSets::Destroy(Room room) {
  if (!std::exchange(pet.shell.isRoomCreated[room], false)) return;
  for (const Handle<DecorElement>& element : sets[room]) element->Destroy();
}

void RoomSets::DecoOpen() {
  pet.rooms->OpenPage(*decoPages[pet.rooms->Current()], [this] { InitDeco(); });
  pet.hub.screenOpened.Raise(Screen::CustomHouse);
  // The pet would hide the bed and its pillow.
  if (pet.rooms->Current() == Room::Bedroom) pet.rig.character->Hide();
  // A display slack of 100 leaves a lift of 40; from 140 on there is none.
  LiftRoom(std::max(decoLift - GetEngine().display.Slack(), 0.f));
}

void RoomSets::DecoLivingOpen(int sky) {
  // DecoOpen goes by the current room, so the room has to change first.
  pet.rooms->Open(Room::Living);
  DecoOpen();
  wardrobe.custom->Select(*wardrobe.notifs->livingSky, sky);
}

void RoomSets::InitDeco() {
  wardrobe.custom->CustomExit();
  LiftRoom(0);
  pet.animation->PurchaseRoom();
}

void RoomSets::LiftRoom(float height) {
  HomeScreen& screen = pet.hub.screen;
  const Room room = pet.rooms->Current();
  // The three layers share one duration and ease, so the pet keeps its place in the room as it
  // moves.
  for (const Handle<Object>& layer : {screen.roomBG[room], screen.stage, screen.roomFG[room]})
    MoveTo(*layer, {0, height}, {.duration = AnimationManager::moveTime, .ease = Ease::OutCubic});
}

}  // namespace zib
