/*
 * Builds the studio's page over the living room and connects it to PhotoManager, which holds the
 * choices. A tap on a strip calls the manager and then InitPhoto, whose `refreshed` signal makes
 * the strips read the choices back and the shot menu decide whether to show. Only the tabs work
 * otherwise: they keep their own open index and ask about the poses on each update.
 * BuildPhotoStudio creates the manager first, then the page, which fills in the widgets that Open
 * and TakePhoto need.
 */
#include "album/photo/screens/PhotoStudio.h"

#include <fmt/core.h>

#include "album/photo/screens/PhotoParts.h"
#include "album/photo/screens/PhotoPrint.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollList.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

// The tray keeps below the pet's feet: the strip of choices at the bottom, and on its edge the tabs and
// the shutter.
constexpr float trayY = -580;
constexpr Vec2 traySize{744, 220};
constexpr float stripY = -558;
constexpr Vec2 thumbSize{100, 130};
constexpr Vec2 propSize{104};
constexpr float thumbPitch = 118;
// How far the first button's centre is from the left edge when a strip is too long to be centred.
constexpr float listMargin = 70;
constexpr Vec2 poseSize{90};
constexpr float posePitch = 100;
constexpr Vec2 shutterAt{0, -420};
constexpr float shutterSize = 136;
constexpr Vec2 tabSize{112, 96};
constexpr float flashTime = 0.45f;
// On the shortest screen the room rises this much, so that the tray leaves the pet's feet in sight.
constexpr float roomLift = 80;
constexpr float finderHalfWidth = 322;
constexpr float finderTop = 398;
constexpr float finderBottom = -340;

// A strip and its buttons' plates in number order, so that `plates[k]` belongs to choice `first +
// k`.
struct Chooser {
  ScrollList& list;
  // The number of the first button.
  int first;
  std::vector<Handle<Image>> plates;

  // Repaints the whole strip, so the earlier choice loses its mark. A number outside the strip
  // marks nothing: the poses start at 1, so pose 0, which is none, leaves them all plain.
  void Mark(int chosen) {
    for (std::size_t k = 0; k < plates.size(); ++k) {
      const bool isChosen = first + static_cast<int>(k) == chosen;
      plates[k]->SetPicture(ButtonPicture(isChosen ? Tone::Reward : Tone::Plain));
    }
  }
};

struct ChooserDef {
  std::string name;
  int first;
  // Included, so 0 to 3 makes four buttons.
  int last;
  Vec2 size;
  // Without one, the picture's own.
  std::optional<Vec2> pictureSize;
  float pitch = thumbPitch;
  // This and `choose` are given the choice's own number, not its index in the strip.
  std::function<std::string(int)> picture;
  std::function<void(int)> choose;
};

// A strip of buttons from `first` to `last`, each with its picture: centred when it fits on the screen,
// otherwise it scrolls.
Chooser AddChooser(Object& tray, const ChooserDef& def) {
  // Measured from the first button's centre to the last one's, which is why the test below adds
  // one more button's width. Seven thumbs at a pitch of 118 have a length of 708 and take up 808.
  const float length = def.pitch * static_cast<float>(def.last - def.first);
  const bool fits = length + def.size.x < Display::width;
  // Five poses at a pitch of 100 have a length of 400, so they start at -200 and end at 200. A
  // strip that doesn't fit starts at the left edge plus the margin instead.
  const float start = fits ? -length / 2 : listMargin - Display::width / 2;
  ScrollList& list = AddScrollList(
      tray, {.name = "photo." + def.name, .at = {0, stripY}},
      {.size = {Display::width, def.size.y + 30}, .isVertical = false, .margin = start + Display::width / 2});
  Chooser chooser{list, def.first, {}};
  for (int k = def.first; k <= def.last; ++k) {
    // The button keeps its own copy of `choose`, because the callers pass `def` as a temporary,
    // which is gone before the first click.
    Button& button =
        AddButton(list.Content(), {.name = fmt::format("photo.{}{}", def.name, k),
                                   .at = {start + def.pitch * static_cast<float>(k - def.first), 0},
                                   .size = def.size,
                                   .tone = {},
                                   .onClick = [choose = def.choose, k] { choose(k); }});
    // Larger than the button by 10 each way, so that a rim of the plate shows even around a
    // backdrop's thumb, which is as large as the button. That rim is what Mark recolours.
    chooser.plates.emplace_back(AddButtonPlate(button.Face(), def.size + 10.f, Tone::Plain));
    AddImage(button.Face(), {.picture = def.picture(k), .at = {0, 2}, .size = def.pictureSize});
  }
  return chooser;
}

// The poses' tab is there only while the pet would take a pose; without it, the backdrops are shown.
class Tabs : public Component {
 public:
  struct Tab {
    Handle<Button> button;
    Handle<Object> strip;
    // The coloured plate that marks the open tab over its plain one.
    Handle<Object> lit;
  };

  // The poses' tab has to be the last one given, as OnUpdate finds it by its place.
  Tabs(PhotoManager& photo, std::vector<Tab> tabs) : photo(photo), tabs(std::move(tabs)) {}

  // Switches each strip on or off by comparing its index, so one strip shows at a time and opening
  // the tab that is already open changes nothing.
  void Open(std::size_t chosen) {
    open = chosen;
    for (std::size_t k = 0; k < tabs.size(); ++k) {
      tabs[k].strip->SetActive(k == chosen);
      tabs[k].button->Face().scale = Vec2{k == chosen ? 1.12f : 0.94f};
      tabs[k].lit->SetActive(k == chosen);
    }
  }

 private:
  // Asked again on each update because CanPose depends on the pet's sleep and teeth, for which no
  // signal is connected here.
  void OnUpdate() override {
    Tab& poses = tabs.back();
    poses.button->GetObject().SetActive(photo.CanPose());
    // Hiding the tab alone would leave its strip open with no lit tab in sight.
    if (!photo.CanPose() && open == tabs.size() - 1) Open(0);
  }

  PhotoManager& photo;
  std::vector<Tab> tabs;
  std::size_t open = 0;
};

// `strips` must come in the order backdrops, props, poses, since they are matched to the tabs by
// index.
void AddTabs(Object& tray, PhotoManager& photo, const std::vector<Chooser*>& strips) {
  std::vector<Tabs::Tab> tabs;
  for (const auto& [name, x, strip] : {std::tuple{"backdrops", -286.f, strips[0]},
                                       {"props", -164.f, strips[1]},
                                       {"poses", 286.f, strips[2]}}) {
    Button& tab = AddButton(tray, {.name = std::string("photo.") + name + "Tab",
                                   .at = {x, shutterAt.y},
                                   .size = tabSize,
                                   .tone = Tone::Plain});
    Object& lit = AddButtonPlate(tab.Face(), tabSize, Tone::Second).GetObject();
    AddImage(tab.Face(), {.picture = PhotoPicture(name), .at = {0, 6}});
    tabs.push_back({tab, strip->list.GetObject(), lit});
  }
  // The switcher gets a copy, so the loop below can go on using the local list.
  Tabs& switcher = tray.Add<Tabs>(photo, tabs);
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    // The button itself is captured, not its entry in `tabs`, which ends with this function. `k`
    // is captured by value, as it changes with the loop.
    tabs[k].button->clicked.Connect([&switcher, k, &tab = *tabs[k].button] {
      switcher.Open(k);
      Wobble(tab.Face());
    });
  }
  switcher.Open(0);
}

void AddShutter(Object& tray, PhotoManager& photo, Object& flash) {
  Button& shutter = AddButton(
      tray,
      {.name = "photo.shutter", .at = shutterAt, .size = Vec2{shutterSize}, .tone = {}, .onClick = [&photo] {
         // A refusal means the paid studio has no shot, so the refresh puts the shot menu up where
         // the shutter is.
         if (!photo.Screehshot()) photo.InitPhoto();
       }});
  shutter.sound = "Photo/shutter";
  AddImage(shutter.Face(), {.picture = PhotoPicture("shutter"), .size = Vec2{shutterSize}});
  // photoTaken comes after the screen was captured, so the flash is never in the photo.
  photo.photoTaken.Connect(flash, [&flash] {
    // The last flash faded this to 0, so without the reset a second one would not be seen.
    flash.alpha = 1;
    flash.Show();
    FadeTo(flash, 0,
           {.duration = flashTime, .ease = Ease::OutCubic, .onComplete = [&flash] { flash.Hide(); }});
  });
}

// Where the shutter is, while the paid studio has no shot.
// The buy button takes the shutter's place, the video sits beside it, and both stay clear of the tabs.
void AddShotMenu(Object& tray, Hub& hub, PhotoManager& photo, IDManager& rewards) {
  Object& menu = tray.AddChild({.name = "photo.shotMenu", .at = shutterAt});
  Button& buy = AddButton(
      menu,
      {.name = "photo.buy", .at = {0, 0}, .size = {176, 104}, .tone = Tone::Go, .onClick = [&hub, &photo] {
         // Nothing more to do on success, as PurchasePhoto raises the refresh that hides this
         // menu. On failure, the coin display's parent wobbles to show what is short.
         if (photo.PurchasePhoto()) return;
         photo.GetEngine().audio.Play("Ui/deny");
         Wobble(*hub.loader.widgets.coinDisplay.front()->GetObject().Parent());
       }});
  AddImage(buy.Face(), {.picture = KitPicture("coin"), .at = {-46, 4}, .size = Vec2{60}});
  AddLabel(buy.Face(), {.text = std::to_string(photo.list.price),
                        .at = {26, 4},
                        .box = {90, 60},
                        .style = TextOn(Tone::Go, 48)});
  // Only a hint: the button can still be pressed, and PurchasePhoto decides. With a price of 50, a
  // refresh shows it at 49 coins and hides it at 50.
  Object& noCoins =
      AddImage(buy.Face(), {.name = "photo.noCoins", .picture = "Atlas/Home/notEnough", .at = {76, 40}})
          .GetObject();
  Button& video = AddButton(menu, {.name = "photo.video",
                                   .at = {152, 0},
                                   .size = {104, 104},
                                   .tone = Tone::Second,
                                   .onClick = [&rewards] { rewards.VideoRewardPhoto(); }});
  AddImage(video.Face(), {.picture = KitPicture("video"), .at = {0, 4}, .size = Vec2{76}});
  const auto refresh = [&menu, &noCoins, &hub, &photo] {
    menu.SetActive(photo.Mode() == Studio::Paid && !photo.HasShot());
    noCoins.SetActive(hub.loader.Coins() < photo.list.price);
  };
  photo.refreshed.Connect(menu, refresh);
  // A bought shot is followed by a refresh from PurchasePhoto; a won one doesn't pass through
  // there, so it is raised here.
  rewards.photoShotWon.Connect(menu, [&photo] { photo.InitPhoto(); });
}

// Four corners of a viewfinder around all that the photo will hold, under the way back and over the tray.
void AddViewfinder(Object& controls) {
  Object& frame = controls.AddChild({.name = "photo.frame"});
  // One corner picture serves all four places. The signs of x and y choose the side and the edge
  // to anchor to, and the turn fits the picture to it: the upper right corner is at 322, 398,
  // turned by -90.
  for (const auto& [x, y, turn, name] : {std::tuple{-1.f, 1.f, 0.f, "photo.corner1"},
                                         {1.f, 1.f, -90.f, "photo.corner2"},
                                         {1.f, -1.f, 180.f, "photo.corner3"},
                                         {-1.f, -1.f, 90.f, "photo.corner4"}}) {
    Object& edge = frame.AddChild({.at = {x * finderHalfWidth, y > 0 ? finderTop : finderBottom},
                                   .anchor = y > 0 ? Anchor::Top : Anchor::Bottom});
    AddImage(edge, {.name = name, .picture = PhotoPicture("corner")}).GetObject().rotation = turn;
  }
}

// The tray would cover the pet's feet on a short screen; a taller one has room enough.
void LiftRoomWhileOpen(Pet& pet, RoomSets& sets, PhotoManager& photo, Object& page) {
  // screenOpened is raised with the screen's name, so other screens have to be ignored. The lift
  // is what the display's slack doesn't cover: a slack of 30 lifts the room by 50, and one of 80
  // or more doesn't lift it.
  pet.hub.screenOpened.Connect(page, [&sets, &page](Screen opened) {
    if (opened == Screen::Photo)
      sets.LiftRoom(std::max(roomLift - page.GetScene().GetEngine().display.Slack(), 0.f));
  });
  photo.left.Connect(page, [&sets] { sets.LiftRoom(0); });
}

void BuildPage(Pet& pet, RoomSets& sets, PhotoManager& photo, IDManager& rewards) {
  // Hidden until Open hands it to the room navigator.
  Object& page = pet.hub.screen.pages->AddChild({.name = "photo", .hidden = true});
  Object& controls = page.AddChild({.name = "photo.controls"});
  AddViewfinder(controls);
  LiftRoomWhileOpen(pet, sets, photo, page);
  Object& tray = controls.AddChild({.anchor = Anchor::Bottom});
  AddPanel(tray, {0, trayY}, traySize);
  // Number 0 is the player's own room, so the last number is the count itself: three backdrops
  // give four buttons, 0 to 3.
  Chooser backdrops = AddChooser(
      tray, {.name = "backdrop",
             .first = 0,
             .last = static_cast<int>(photo.list.backdrops.size()),
             .size = thumbSize,
             .pictureSize = thumbSize,
             .picture = [](int k) { return fmt::format("Photos/Background/Thumbs/backdrop{}", k); },
             .choose = [&photo](int k) { photo.CreateBg(k); }});
  Chooser props = AddChooser(tray, {.name = "prop",
                                    .first = 0,
                                    .last = photo.list.propCount,
                                    .size = propSize,
                                    .picture = [](int k) { return PhotoPicture(fmt::format("prop{}", k)); },
                                    .choose = [&photo](int k) { photo.CreateSticker(k); }});
  // There is no button for 0, because a tap on the pose already shown ends it.
  Chooser poses = AddChooser(tray, {.name = "pose",
                                    .first = 1,
                                    .last = photo.list.poseCount,
                                    .size = poseSize,
                                    .pitch = posePitch,
                                    .picture = [](int k) { return PhotoPicture(fmt::format("pose{}", k)); },
                                    .choose = [&photo](int k) { photo.Pose(k); }});
  // The handler keeps copies of the choosers, whose handles reach the same plates. It reads the
  // choice from PhotoManager and not from the tap, since Pose may turn a tap into no pose.
  photo.refreshed.Connect(page, [backdrops, props, poses, &photo]() mutable {
    backdrops.Mark(photo.Backdrop());
    props.Mark(photo.Prop());
    poses.Mark(photo.PoseShown());
  });
  for (Chooser* chooser : {&backdrops, &props, &poses}) {
    for (const Handle<Image>& plate : chooser->plates) {
      // The plate lies on the button's face and the face on the button, hence two parents up.
      // Another layer between them would break this.
      Button& button = *plate->GetObject().Parent()->Parent()->Get<Button>();
      // Connected once the button has its `choose`, as the marks have to be read after the choice
      // was made.
      button.clicked.Connect([&photo] { photo.InitPhoto(); });
    }
  }
  AddTabs(tray, photo, {&backdrops, &props, &poses});
  // On the page and not among the controls, which the print hides as soon as the photo is taken.
  Object& flash = AddCover(page, palette::white).GetObject();
  flash.Hide();
  AddShutter(tray, photo, flash);
  AddShotMenu(tray, pet.hub, photo, rewards);
  AddBackButton(controls, "photo.back", [&pet] { pet.rooms->Back(); });
  BuildPhotoPrint(pet, page, controls, photo);
  // TakePhoto hides what is in `menu` during the capture and shows it again afterwards. Anything
  // else that must stay out of the photo has to be a child of the controls or be added here.
  photo.widgets = {.page = page, .menu = {controls, pet.hub.screen.topBar}};
}

}  // namespace

PhotoManager& BuildPhotoStudio(Pet& pet, RoomSets& sets, MissionsManager& missions, IDManager& rewards) {
  Scene& scene = pet.hub.loader.GetScene();
  // Kept apart from the page, which is hidden between visits.
  Object& rules = scene.Root().AddChild({.name = "Photo"});
  PhotoManager& photo =
      rules.Add<PhotoManager>(pet, sets, missions, PhotoList(scene.GetEngine().resources.Read("data/photo")));
  BuildPage(pet, sets, photo, rewards);
  // This button opens only the free studio; the paid one is opened through the manager that is
  // returned.
  AddButton(*pet.hub.screen.roomMenu[Room::Living], {.name = "room.photo",
                                                     .at = {286, 456},
                                                     .size = Vec2{112},
                                                     .icon = "Atlas/Home/camera",
                                                     .anchor = Anchor::Top,
                                                     .onClick = [&photo] { photo.Open(Studio::Free); }});
  return photo;
}

}  // namespace zib
