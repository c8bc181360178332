/*
 * Assembles the visit's objects from the back layer to the front, then adds the components that
 * run it and connects the buttons to them. The helpers hang their parts under the layers and hand
 * back handles, which BuildVisitScene passes on. Visitor is the state that the components share,
 * and the level, room, bar, character and animation managers are stored in it as they are added,
 * so that callbacks can reach them. A change of room goes through walk to VisitorCustom, whose
 * roomEntered signal places the pet and settles its sleep and the night.
 */
#include "visit/screens/VisitScreen.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "pet/screens/PetStage.h"
#include "pet/screens/RoomBar.h"
#include "rewards/screens/PrizeParts.h"
#include "visit/VisitorAnimationManager.h"
#include "visit/VisitorBarManager.h"
#include "visit/VisitorCharacterManager.h"
#include "visit/VisitorCustom.h"
#include "visit/VisitorLevelManager.h"
#include "visit/VisitorManager.h"

namespace zib {
namespace {

constexpr float blinkTime = 0.1f;

std::string VisitPicture(std::string_view name) { return "Atlas/Visitor/" + std::string(name); }

// From the back: the rooms' furniture behind the pet, the pet, the furniture before it, and the controls.
struct VisitLayers {
  PerRoom<VisitorRoomLayers> rooms;
  Handle<Object> stage;
  // Shown only while the visitor sleeps and the bedroom is the room entered.
  Handle<Object> night;
  Handle<Object> menus;
  // Lies over the menus, so that the confetti falls in front of the buttons.
  Handle<Object> effects;
  // A blink from dark, from one room to the next.
  Handle<Image> blink;
};

// The order in which children are added to the root is the order of the layers, so moving a line
// here changes what covers what.
VisitLayers BuildLayers(Object& root) {
  VisitLayers layers;
  // The living room alone starts visible, in step with the Room::Living that the room bar is
  // given.
  for (const Room room : allRooms)
    layers.rooms[room].behind = root.AddChild({.hidden = room != Room::Living});
  layers.stage = root.AddChild();
  // A second loop over the rooms, because all the furniture in front has to be added after the
  // stage.
  for (const Room room : allRooms)
    layers.rooms[room].before = root.AddChild({.hidden = room != Room::Living});
  Object& night = AddImage(root, {.name = "visit.night", .picture = "Background/Night/night", .hidden = true})
                      .GetObject();
  // Showing the layer is enough to start the clip; the roomEntered callback does no more than
  // switch the object on.
  night.Add<ClipPlayer>("Home", "Nightfall").playsWhenShown = true;
  layers.night = night;
  layers.menus = root.AddChild();
  layers.effects = root.AddChild();
  layers.blink = AddCover(root, palette::ink);
  // Stays hidden until walk fades it, or the ink would cover the scene from the start.
  layers.blink->GetObject().Hide();
  return layers;
}

// Gives each room its list of decor places, each with the items that fit it and an anchor in the
// right layer. A room finds its entry in data/rooms by its enum value, so the entries have to
// stand in the order of Room.
PerRoom<std::vector<VisitorDecor>> BuildRooms(Scene& scene, const PerRoom<VisitorRoomLayers>& layers) {
  Resources& resources = scene.GetEngine().resources;
  const auto defs = resources.Read("data/rooms").Items(allRooms.size());
  PerRoom<std::vector<VisitorDecor>> rooms;
  for (const Room room : allRooms) {
    const Data& def = defs[static_cast<std::size_t>(room)];
    const auto addElements = [&](std::string_view layer, Object& parent) {
      for (const Data& element : def.Items(layer)) {
        DecorElementDef place{.room = def["name"].String(), .element = element.String()};
        // Both the list's name and the anchor's are taken from place before the push below moves
        // it away.
        const ItemList& items = scene.Keep<ItemList>(resources, place.Name());
        Object& anchor = parent.AddChild({.name = place.element});
        rooms[room].push_back({.place = std::move(place), .items = items, .parent = anchor});
      }
    };
    // The elements behind the pet come before those in front of it in the room's list, whatever
    // their order in the data.
    addElements("behindPet", *layers[room].behind);
    addElements("beforePet", *layers[room].before);
  }
  return rooms;
}

struct TopBar {
  Handle<Button> home;
  Handle<Label> level;
  Handle<Label> boost;
  Handle<Image> flag;
  Handle<Label> likes;
};

// Who the visitor is: where it lives, its level and its boost, and the likes that it has had.
TopBar BuildTopBar(Object& menus) {
  Object& bar = menus.AddChild({.at = {0, 586}, .anchor = Anchor::Top});
  TopBar top;
  top.home = AddButton(bar, {.name = "visit.home",
                             .at = {-300, 0},
                             .size = Vec2{100},
                             .tone = Tone::Warning,
                             .icon = VisitPicture("home")});
  top.home->sound = "Ui/close";

  Object& card = AddPill(bar, {-40, 0}, {380, 84}, palette::white.WithAlpha(0.85f)).GetObject();
  Object& flagRing = AddPill(card, {-142, 0}, Vec2{78}, palette::white).GetObject();
  // Flag1 only fills the space until VisitorManager::OnStart sets the drawn flag.
  top.flag = AddImage(flagRing, {.name = "visit.flag", .picture = VisitPicture("Flag1")});
  Object& medal = AddImage(card, {.picture = KitPicture("medal"), .at = {-56, 0}}).GetObject();
  top.level = AddLabel(
      medal, {.name = "visit.level", .at = {0, 4}, .box = {62, 44}, .style = TextOn(Tone::Selected, 42)});
  Object& boost = AddPill(card, {84, 0}, {176, 56}, palette::Main(Tone::Second)).GetObject();
  AddImage(boost, {.picture = VisitPicture("boost"), .at = {-58, 2}});
  top.boost = AddLabel(
      boost, {.name = "visit.boost", .at = {20, 0}, .box = {112, 44}, .style = TextOn(Tone::Second, 34)});

  // The label's parent is what BuildLikeButton wobbles when a like is given.
  top.likes = AddPriceTag(
      bar, {.name = "visit.likes", .icon = VisitPicture("heart"), .at = {248, 0}, .size = {200, 56}});
  return top;
}

// A visit gives one like: the count answers it, and the button keeps a tick for the rest of the visit.
void BuildLikeButton(Object& menus, VisitorManager& manager, Label& likes) {
  Object& corner = menus.AddChild({.at = {282, 420}, .anchor = Anchor::Top});
  Button& like = AddButton(corner, {.name = "visit.like", .size = Vec2{136}, .icon = VisitPicture("like")});
  like.sound = "Ui/pop";
  Object& given =
      AddImage(like.Face(),
               {.name = "visit.liked", .picture = KitPicture("check"), .at = {46, -46}, .size = Vec2{56}})
          .GetObject();
  given.Hide();
  Particles& hearts = corner.AddChild().Add<Particles>("Likes");
  // The callback holds references to scene objects, not to locals of this function, which are gone
  // by the time the button is pressed.
  like.clicked.Connect([&manager, &like, &given, &tag = *likes.GetObject().Parent(), &hearts] {
    manager.Like();
    // This is what limits the visit to one like, for VisitorManager::Like counts every call.
    like.SetEnabled(false);
    given.Show();
    PopIn(like.Face());
    Wobble(tag);
    hearts.Play();
  });
}

// Fills in the five chest widgets and leaves like and flag to the caller. The closed chest and the
// open one share a corner, and VisitorManager::Reward hides the first as it shows the second.
Button& BuildChest(Object& menus, VisitorWidgets& widgets) {
  Object& corner = menus.AddChild({.at = {-268, 404}, .anchor = Anchor::Top});
  Button& coffer = AddButton(corner, {.name = "visit.chest", .size = {190, 170}, .tone = {}});
  AddImage(coffer.Face(), {.picture = VisitPicture("chest")});
  Beckon(coffer.Face());
  widgets.coffer = coffer.GetObject();

  Object& reward = corner.AddChild({.name = "visit.reward", .hidden = true});
  AddSunburst(reward, {0, 40}, 300);
  AddImage(reward, {.picture = VisitPicture("chestOpen"), .at = {0, -10}});
  // Both prizes lie at the same spot, and Reward switches on exactly one of them.
  Object& prize = reward.AddChild({.at = {0, 58}});
  widgets.diamonds =
      AddImage(prize, {.name = "visit.diamonds", .picture = VisitPicture("diamonds")}).GetObject();
  widgets.sticker =
      AddImage(prize, {.name = "visit.sticker", .picture = VisitPicture("sticker")}).GetObject();
  Object& amount = AddPill(reward, {0, -84}, {132, 60}, palette::white).GetObject();
  widgets.rewardLabel =
      AddLabel(amount, {.name = "visit.rewardAmount", .at = {0, 2}, .box = {116, 50}, .style = {.size = 42}});
  widgets.reward = reward;
  return coffer;
}

}  // namespace

void BuildVisitScene(Scene& scene, Shell& shell, VisitState& state) {
  Engine& engine = scene.GetEngine();
  Object& root = scene.Root();
  const VisitLayers layers = BuildLayers(root);
  Object& rules = root.AddChild({.name = "Visit"});
  const Clothes& clothes = scene.Keep<Clothes>(engine.resources);
  Sound& sound = rules.Add<Sound>();

  PetRig rig = BuildPetRig(*layers.stage);
  Object& throat = rig.character->AddChild();
  VoiceManager& voice = throat.Add<VoiceManager>(shell.prefs, throat.Add<AudioSource>());
  // The rig is moved into the visitor here, so from now on it is reached as visitor.rig.
  Visitor& visitor = scene.Keep<Visitor>(shell, state, std::move(rig), voice);

  VisitorWidgets widgets;
  const TopBar top = BuildTopBar(*layers.menus);
  widgets.like = top.likes;
  widgets.flag = top.flag;
  Button& chest = BuildChest(*layers.menus, widgets);

  Object& roomBar = layers.menus->AddChild({.anchor = Anchor::Bottom});

  // The level is drawn first, for the age and the draws that go by it; the visitor's look and home last.
  visitor.levels = rules.Add<VisitorLevelManager>(visitor, *top.level, *top.boost);
  visitor.custom = rules.Add<VisitorCustom>(visitor, BuildRooms(scene, layers.rooms), layers.rooms);
  // Shared by the room bar and the sleep marker. Another room starts behind a full cover that
  // fades over blinkTime: at t = 0.25 its alpha is 0.75, and at t = 1 it is switched off. The
  // current room gets no blink but is still entered. The image itself is captured, since layers
  // ends with this function.
  const auto walk = [&visitor, &blink = *layers.blink](Room room) {
    if (room != visitor.custom->Current()) {
      Tween(blink.GetObject(), TweenChannel::Color, {.duration = blinkTime}, [&blink](float t) {
        blink.color.a = 1 - t;
        blink.GetObject().SetActive(t < 1);
      });
    }
    visitor.custom->Enter(room);
  };
  // Needs visitor.custom to be set already, for its roomEntered signal is passed along.
  visitor.bar = rules.Add<VisitorBarManager>(
      visitor, AddRoomBar(roomBar, Room::Living, walk, visitor.custom->roomEntered));
  Object& sleepMarker = AddSleepMarker(*layers.stage, [walk] { walk(Room::Bedroom); });
  visitor.character = rules.Add<VisitorCharacterManager>(visitor, sleepMarker);
  visitor.animation =
      rules.Add<VisitorAnimationManager>(visitor, Placements(engine.resources.Read("data/placements")));
  // The widgets are taken by value, so the top bar and the chest must have filled them in before
  // this. Its start also calls visitor.levels, which is set above.
  VisitorManager& manager = rules.Add<VisitorManager>(visitor, clothes, sound, widgets);
  BuildLikeButton(*layers.menus, manager, *top.likes);
  top.home->clicked.Connect([&manager] { manager.Quit(); });
  chest.clicked.Connect([&manager] { manager.Reward(); });

  Particles& confetti =
      layers.effects->AddChild({.at = {-268, 440}, .anchor = Anchor::Top}).Add<Particles>("Confetti");
  // Reward shows the prize before it raises opened, so the pop plays on a visible object. The
  // handle is copied because widgets is a local.
  manager.opened.Connect([&confetti, reward = widgets.reward] {
    PopIn(*reward);
    confetti.Play();
  });
  visitor.custom->roomEntered.Connect([&visitor, night = layers.night](Room room) {
    // The room's number is used as the spot's, so the two enums have to keep the rooms' places at
    // the same values.
    visitor.animation->Place(static_cast<Spot>(room));
    room == Room::Bedroom ? visitor.character->PetSleepShow() : visitor.character->PetSleepHide();
    // Set on every entry, so leaving the bedroom also takes the night away while the visitor still
    // sleeps.
    night->SetActive(room == Room::Bedroom && visitor.needs.isSleeping);
  });
}

}  // namespace zib
