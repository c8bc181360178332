/*
 * Builds the tutorial's objects into the scene and connects them to TutoManager and TutoHints,
 * which run the tutorial and what follows it. BuildTutorial makes the intro, the skip button, the
 * night, the gift dialog and the arrows, gathers them in a TutoWidgets and hands that to the
 * manager. The clicks are connected after that, since they call the manager. Several pieces carry
 * clips, particles or sounds that play on being shown, so that whoever shows the object need not
 * start them.
 */
#include "pet/tutorial/screens/Tutorial.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/WhenShown.h"
#include "pet/levels/LevelManager.h"
#include "shell/screens/Pointers.h"

namespace zib {
namespace {

// Returns the object it was given, so that a call can wrap the making of an object and still pass
// it on.
Object& Animate(Object& object, std::string clip) {
  object.Add<ClipPlayer>("Tutorial", std::move(clip)).playsWhenShown = true;
  return object;
}

Object& AddPicture(Object& parent, const ImageDef& def) { return AddImage(parent, def).GetObject(); }

void AddGlimmer(Object& parent) {
  Object& glimmer = parent.AddChild();
  // The capture adds the particles once, while the lambda is being made; a showing only plays
  // them. The lullaby in AddWelcome works the same way.
  glimmer.Add<WhenShown>([&sparks = glimmer.Add<Particles>("Glimmer")] { sparks.Play(); });
}

// Hiding the holder leaves the object's own showing and hiding to whoever owns it.
Object& Hold(Object& object) {
  Object& holder = object.Parent()->AddChild();
  // This has to come while the two are still siblings. The holder takes its place by the object
  // before the object moves into it, so that the drawing order among the other siblings is kept.
  holder.MoveBehind(object);
  object.SetParent(holder);
  return holder;
}

void BuildMeadow(Object& backdrop, std::string_view /*variant*/) {
  AddImage(backdrop, {.picture = "Background/Intro/meadow"});
  // Only the first entry spells out its type, from which the type of the whole list follows; the
  // others are converted to it.
  for (const auto& [name, at] :
       {std::pair{"cloudLeft", Vec2{-310, 170}}, {"cloudRight", {330, 250}}, {"cloudHigh", {-200, 720}}})
    AddImage(backdrop, {.name = name, .picture = "Background/Intro/cloud", .at = at});
  Animate(backdrop, "Drift");
}

// The egg is the pet itself, between the meadow and the front of its nest.
Object& BuildIntro(Pet& pet) {
  Object& intro = pet.hub.screen.panels->AddChild({.name = "intro", .hidden = true});
  Object& backdrop = intro.GetScene().Root().AddChild();
  backdrop.MoveBehind(*pet.hub.screen.stage);
  pet.hub.loader.graphics.SetParent(Graphics::Intro, backdrop);
  // The meadow is not built here: BuildMeadow is registered as a template, and the loader is told
  // to put the intro's graphics under the backdrop.
  intro.GetScene().AddTemplate("Background/Intro/Graphics", BuildMeadow);

  AddImage(intro, {.picture = "Background/Intro/nest"});
  return intro;
}

Button& AddWelcome(Object& welcome) {
  Animate(welcome, "Welcome");
  welcome.Add<WhenShown>([&lullaby = welcome.Add<AudioSource>("Tutorial/lullaby")] { lullaby.Play(); });
  Animate(
      AddPicture(welcome.AddChild({.name = "logo", .at = {0, 410}}), {.picture = "Background/Intro/logo"}),
      "Float");
  Button& egg = AddButton(welcome, {.name = "intro.egg", .at = {0, -170}, .size = {520, 640}, .tone = {}});
  egg.sound = "Ui/pop";
  AddGlimmer(egg.Face());
  // Unlike the hands in BuildArrows, this one is shown at once and for good, so it comes and goes
  // with the welcome that holds it.
  AddHand(welcome, "intro.hand", egg.GetObject().AddChild({.at = {70, -30}}), "Tap").Show();
  return egg;
}

Object& BuildNight(Object& root) {
  Object& night = AddBlocker(root, {.name = "tutorial.night", .hidden = true});
  AddImage(night, {.picture = "Background/Intro/night"});
  AddImage(night, {.name = "moon", .picture = "Atlas/Tutorial/moon", .at = {0, 120}});
  // The night stays hidden until the manager shows it, which also starts the clip.
  return Animate(night, "Night");
}

Button& AddPresent(Object& panel) {
  Object& rays = AddPicture(panel, {.picture = "Atlas/Level/Level02/sunburst", .size = Vec2{580}});
  rays.Add<ClipPlayer>("Levels", "Turn").playsWhenShown = true;
  Button& open = AddButton(panel, {.name = "present.open", .size = {540, 540}, .tone = {}});
  open.sound = "Sound/gift";
  Object& box =
      Animate(AddPicture(open.Face(), {.picture = "Atlas/Tutorial/box", .at = {0, -190}}), "Present");
  // The lid is a child of the box, so it follows whatever the clip does to the box. Its place
  // counts from the box: 172 above a box at -190 is -18 on the button's face.
  AddImage(box, {.name = "lid", .picture = "Atlas/Tutorial/lid", .at = {0, 172}});
  AddGlimmer(open.Face());
  AddHand(panel, "present.hand", open.GetObject().AddChild({.at = {70, -120}}), "Tap").Show();
  return open;
}

// The pet thinks of what it needs, which says why the arrow points where it does.
Object& WithWish(Object& arrow, const std::string& wish, Vec2 at) {
  // The group, and not the arrow, is what the caller gets to show and hide. The arrow is left
  // showing inside it, so that one call on the group brings up or removes the arrow and the bubble
  // together.
  Object& group = Hold(arrow);
  group.Hide();
  arrow.Show();
  Object& bubble = Animate(group.AddChild({.at = at}), "Wish");
  Object& cloud = Animate(AddPicture(bubble, {.picture = "Atlas/Tutorial/wish", .at = {80, 140}}), "Float");
  AddImage(cloud, {.picture = "Atlas/Tutorial/" + wish});
  return group;
}

std::map<Arrow, Handle<Object>> BuildArrows(Object& layer, const GiftControls& gift) {
  // Targets are looked up by name from the layer's parent, and the result is used unchecked, so
  // every name below has to exist before the arrows are built.
  const auto arrow = [&layer](const char* target, float angle = 0) -> Object& {
    return AddArrow(layer, "tutorial.pointer", *layer.Parent()->Find(target), angle);
  };
  const auto hand = [&layer](const char* target, const char* gesture, const char* carried = "") -> Object& {
    return AddHand(layer, "tutorial.pointer", *layer.Parent()->Find(target), gesture, carried);
  };
  using enum Arrow;
  // Inside this function `Room` is the arrow of that name, not the type. Arrow::None has no entry,
  // so a lookup must allow for that. The last two targets are the wardrobe's controls, which come
  // from `gift` instead of a search by name.
  return {{Kitchen, WithWish(arrow("room.kitchen"), "meal", {130, 10})},
          {Food, hand("food.plate", "Feed", "Food/Fruit1")},
          {Bathroom, WithWish(arrow("room.bathroom"), "bath", {130, 90})},
          {Bathtub, arrow("bathroom.bath")},
          {Sponge, hand("bath.sponge", "Scrub", "Atlas/Home/bath")},
          {Shower, hand("bath.shower", "Hold")},
          {BathtubQuit, arrow("bath.back", 200)},
          {Room, WithWish(arrow("room.bedroom"), "sleep", {120, -30})},
          {Lamp, arrow("bedroom.lamp")},
          {Collar, AddHand(layer, "tutorial.pointer", gift.take.AddChild({.at = {104, -18}}), "Tap")},
          {Dressing, AddArrow(layer, "tutorial.pointer", gift.browse)}};
}

void HoldMenus(const HomeScreen& screen, TutoWidgets& widgets) {
  Object& menus = *screen.menus;
  // Indexed by Room, so the names have to stay in the order of that enum.
  const PerRoom<const char*> buttons{{"room.living", "room.kitchen", "room.bathroom", "room.bedroom"}};
  for (const Room room : allRooms) {
    widgets.roomButtons[room] = *menus.Find(buttons[room])->Get<Button>();
    // What is stored is the new holder. The manager can hide it without disturbing whether the
    // room's own menu is showing.
    widgets.roomMenus[room] = Hold(*screen.roomMenu[room]);
  }
  widgets.menus = {Hold(*screen.topBar), Hold(*screen.roomButtons)};
  for (const char* name : {"kitchen.market", "food.next", "food.previous", "bathroom.teeth", "bathroom.sink"})
    widgets.menus.emplace_back(Hold(*menus.Find(name)));
}

TutoHints& BuildReminderQuestion(Hub& hub, Object& rules) {
  Object& panels = *hub.screen.panels;
  // With canClose off, the dialog is meant to be left through one of its two answers. It is made
  // before the hints, whose constructor takes it, and the buttons come last because they call the
  // hints.
  Dialog& dialog = AddDialog(panels, {.name = "remind",
                                      .title = Localized(panels, "Reminder title"),
                                      .size = {600, 640},
                                      .canClose = false});
  TutoHints& hints = rules.Add<TutoHints>(hub.shell, dialog.GetObject());
  Object& panel = dialog.Panel();
  AddImage(panel, {.picture = "Atlas/Level/Level02/sunburst", .at = {0, 120}, .size = Vec2{330}});
  // The clip moves an empty parent at 196, and the bell hangs 76 below it. At rest the bell is
  // thus centred at 120, the same as the sunburst, but a turn of the parent swings it from a point
  // above its middle.
  AddImage(Animate(panel.AddChild({.at = {0, 196}}), "Ring"),
           {.picture = "Atlas/Tutorial/bell", .at = {0, -76}});
  AddLabel(
      panel,
      {.name = "remind.text", .text = Localized(panel, "Reminder text"), .at = {0, -68}, .box = {500, 110}});
  AddButton(panel, {.name = "remind.no",
                    .at = {-136, -216},
                    .size = {248, 108},
                    .tone = Tone::Second,
                    .icon = KitPicture("close"),
                    .text = Localized(panel, "Reminder no"),
                    .onClick = [&hints] { hints.NotifsNo(); }});
  AddButton(panel, {.name = "remind.yes",
                    .at = {136, -216},
                    .size = {248, 108},
                    .tone = Tone::Go,
                    .icon = KitPicture("check"),
                    .text = Localized(panel, "Reminder yes"),
                    .onClick = [&hints] { hints.NotifsYes(); }});
  return hints;
}

}  // namespace

Tutorial BuildTutorial(Pet& pet, const GiftControls& gift) {
  const HomeScreen& screen = pet.hub.screen;
  Object& root = screen.menus->GetScene().Root();
  Object& rules = root.AddChild({.name = "Tutorial"});
  Object& pointers = screen.menus->AddChild();
  // Keeps the arrows and the skip button under the top bar.
  pointers.MoveBehind(*screen.topBar);

  Object& intro = BuildIntro(pet);
  Object& welcome = intro.AddChild();
  Button& skip = AddButton(pointers, {.name = "tutorial.skip",
                                      .at = {224, 584},
                                      .size = {264, 80},
                                      .icon = "Atlas/Tutorial/skip",
                                      .text = Localized(root, "Skip"),
                                      .anchor = Anchor::Top});
  skip.GetObject().Hide();
  Dialog& present = AddDialog(
      *screen.panels,
      {.name = "present", .title = Localized(root, "Gift title"), .size = {600, 660}, .canClose = false});

  TutoWidgets widgets{.intro = intro,
                      .skip = skip.GetObject(),
                      .night = BuildNight(rules),
                      .tutoBonusMenu = present.GetObject(),
                      .arrows = BuildArrows(pointers, gift)};
  // Fills the fields left out above: the room buttons, the room menus and the other menus. It has
  // to run before the widgets are moved into the manager, which leaves nothing here to fill.
  HoldMenus(screen, widgets);
  TutoManager& manager = rules.Add<TutoManager>(pet, std::move(widgets));
  AddWelcome(welcome).clicked.Connect([&manager] { manager.OpenGiftBirth(); });
  skip.clicked.Connect([&manager] { manager.OpenHome(); });
  AddPresent(present.Panel()).clicked.Connect([&manager] { manager.ChooseSkin(); });

  TutoHints& hints = BuildReminderQuestion(pet.hub, rules);
  // Whether a level-up is due is read when a signal arrives, not while this is being connected.
  const auto ask = [&hints, &pet] {
    if (!pet.level->IsDue()) hints.NotifsAsk();
  };
  // Bedtime is for the player who came back from the gift to a level-up, or closed the game before.
  for (Signal<>* moment : {&manager.finished, &pet.wentToBed}) moment->Connect(hints, ask);
  pet.hub.loader.cityGraphicsLoading.Connect(hints, [&hints] { hints.TutorialCityMenuEnable(); });
  // The result holds references, not owners, so it is of use only while these objects and
  // components live.
  return {manager, hints, pointers, welcome};
}

}  // namespace zib
