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

constexpr float trayY = -566;
constexpr Vec2 thumbSize{112, 146};
constexpr Vec2 propSize{112};
constexpr float thumbPitch = 128;
constexpr float listMargin = 76;
constexpr Vec2 shutterAt{0, -420};
constexpr float poseX = 296;
constexpr float firstPoseY = 300;
constexpr float posePitch = 98;
constexpr float flashTime = 0.45f;

// Shows the poses only while the pet would take them, and marks the one that it holds.
class PoseColumn : public Component {
 public:
  PoseColumn(PhotoManager& photo, std::vector<Handle<Image>> plates)
      : photo(photo), plates(std::move(plates)) {}

 private:
  void OnUpdate() override {
    for (std::size_t k = 0; k < plates.size(); ++k) {
      const bool isHeld = photo.PoseShown() == static_cast<int>(k) + 1;
      plates[k]->SetPicture(ButtonPicture(isHeld ? Tone::Reward : Tone::Plain));
      plates[k]->GetObject().Parent()->Parent()->SetActive(photo.CanPose());
    }
  }

  PhotoManager& photo;
  std::vector<Handle<Image>> plates;
};

struct Chooser {
  ScrollList& list;
  std::vector<Handle<Image>> plates;

  void Mark(int chosen) {
    for (std::size_t k = 0; k < plates.size(); ++k)
      plates[k]->SetPicture(ButtonPicture(static_cast<int>(k) == chosen ? Tone::Reward : Tone::Plain));
  }
};

// A strip of buttons numbered from 0, each with its picture.
Chooser AddChooser(Object& tray, const std::string& name, int count, Vec2 size,
                   const std::function<std::string(int)>& picture, const std::function<void(int)>& choose) {
  ScrollList& list =
      AddScrollList(tray, {.name = "photo." + name, .at = {0, trayY - 14}},
                    {.size = {Display::width, 176}, .isVertical = false, .margin = listMargin});
  Chooser chooser{list, {}};
  for (int k = 0; k < count; ++k) {
    Button& button = AddButton(list.Content(), {.name = fmt::format("photo.{}{}", name, k),
                                                .at = {listMargin - Display::width / 2 + thumbPitch * k, 0},
                                                .size = size,
                                                .tone = {},
                                                .onClick = [choose, k] { choose(k); }});
    chooser.plates.emplace_back(AddButtonPlate(button.Face(), size + 10.f, Tone::Plain));
    AddImage(button.Face(), {.picture = picture(k), .at = {0, 2}});
  }
  return chooser;
}

void AddTabs(Object& tray, Chooser& backdrops, Chooser& props) {
  std::vector<std::pair<Button*, Object*>> tabs;
  for (const auto& [name, x, shown] :
       {std::tuple{"backdrops", -262.f, &backdrops}, {"props", 262.f, &props}}) {
    Button& tab = AddButton(tray, {.name = std::string("photo.") + name + "Tab",
                                   .at = {x, shutterAt.y + 6},
                                   .size = {124, 104},
                                   .tone = Tone::Second});
    AddImage(tab.Face(), {.picture = PhotoPicture(name), .at = {0, 6}});
    tabs.emplace_back(&tab, &shown->list.GetObject());
  }
  const auto open = [tabs](std::size_t chosen) {
    for (std::size_t k = 0; k < tabs.size(); ++k) {
      tabs[k].second->SetActive(k == chosen);
      tabs[k].first->Face().scale = Vec2{k == chosen ? 1.12f : 0.9f};
      tabs[k].first->Face().alpha = k == chosen ? 1 : 0.7f;
    }
  };
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    tabs[k].first->clicked.Connect([open, k, &tab = *tabs[k].first] {
      open(k);
      Wobble(tab.Face());
    });
  }
  open(0);
}

void AddShutter(Object& tray, PhotoManager& photo, Object& flash) {
  Button& shutter = AddButton(
      tray, {.name = "photo.shutter", .at = shutterAt, .size = Vec2{150}, .tone = {}, .onClick = [&photo] {
               if (!photo.Screehshot()) photo.InitPhoto();
             }});
  shutter.sound = "Photo/shutter";
  AddImage(shutter.Face(), {.picture = PhotoPicture("shutter")});
  photo.photoTaken.Connect(flash, [&flash] {
    flash.alpha = 1;
    flash.Show();
    FadeTo(flash, 0,
           {.duration = flashTime, .ease = Ease::OutCubic, .onComplete = [&flash] { flash.Hide(); }});
  });
}

// Where the shutter is, while the paid studio has no shot.
void AddShotMenu(Object& tray, Hub& hub, PhotoManager& photo, IDManager& rewards) {
  Object& menu = tray.AddChild({.name = "photo.shotMenu", .at = shutterAt});
  AddPanel(menu, {0, 0}, {360, 150});
  Button& buy = AddButton(
      menu,
      {.name = "photo.buy", .at = {-78, 0}, .size = {178, 104}, .tone = Tone::Go, .onClick = [&hub, &photo] {
         if (photo.PurchasePhoto()) return;
         photo.GetEngine().audio.Play("Ui/deny");
         Wobble(*hub.loader.widgets.coinDisplay.front()->GetObject().Parent());
       }});
  AddImage(buy.Face(), {.picture = KitPicture("coin"), .at = {-46, 4}, .size = Vec2{60}});
  AddLabel(buy.Face(), {.text = std::to_string(photo.list.price),
                        .at = {26, 4},
                        .box = {90, 60},
                        .style = TextOn(Tone::Go, 48)});
  Object& noCoins =
      AddImage(buy.Face(), {.name = "photo.noCoins", .picture = "Atlas/Home/notEnough", .at = {76, 40}})
          .GetObject();
  Button& video = AddButton(menu, {.name = "photo.video",
                                   .at = {104, 0},
                                   .size = {120, 104},
                                   .tone = Tone::Second,
                                   .onClick = [&rewards] { rewards.VideoRewardPhoto(); }});
  AddImage(video.Face(), {.picture = KitPicture("video"), .at = {0, 4}, .size = Vec2{76}});
  const auto refresh = [&menu, &noCoins, &hub, &photo] {
    menu.SetActive(photo.Mode() == Studio::Paid && !photo.HasShot());
    noCoins.SetActive(hub.loader.Coins() < photo.list.price);
  };
  photo.refreshed.Connect(menu, refresh);
  rewards.photoShotWon.Connect(menu, [&photo] { photo.InitPhoto(); });
}

void AddPoses(Object& controls, PhotoManager& photo) {
  Object& column = controls.AddChild({.name = "photo.poses", .at = {poseX, 0}});
  std::vector<Handle<Image>> plates;
  for (int pose = 1; pose <= photo.list.poseCount; ++pose) {
    Button& button = AddButton(column, {.name = fmt::format("photo.pose{}", pose),
                                        .at = {0, firstPoseY - posePitch * static_cast<float>(pose - 1)},
                                        .size = Vec2{88},
                                        .tone = {},
                                        .onClick = [&photo, pose] { photo.Pose(pose); }});
    plates.emplace_back(AddButtonPlate(button.Face(), Vec2{88}, Tone::Plain));
    AddImage(button.Face(), {.picture = PhotoPicture(fmt::format("pose{}", pose)), .at = {0, 3}});
  }
  column.Add<PoseColumn>(photo, std::move(plates));
}

// Four corners of a viewfinder, with room for the pet between them.
void AddViewfinder(Object& controls) {
  Object& frame = controls.AddChild({.name = "photo.frame"});
  for (const auto& [x, y, turn] :
       {std::tuple{-1.f, 1.f, 0.f}, {1.f, 1.f, -90.f}, {1.f, -1.f, 180.f}, {-1.f, -1.f, 90.f}}) {
    Object& corner =
        AddImage(frame, {.picture = PhotoPicture("corner"), .at = {x * 214, 60 + y * 330}}).GetObject();
    corner.rotation = turn;
  }
}

void BuildPage(Pet& pet, PhotoManager& photo, IDManager& rewards) {
  Object& page = pet.hub.screen.pages->AddChild({.name = "photo", .hidden = true});
  Object& controls = page.AddChild({.name = "photo.controls"});
  AddViewfinder(controls);
  AddPoses(controls, photo);
  Object& tray = controls.AddChild({.anchor = Anchor::Bottom});
  AddPanel(tray, {0, trayY - 10}, {744, 270});
  Chooser backdrops = AddChooser(
      tray, "backdrop", static_cast<int>(photo.list.backdrops.size()) + 1, thumbSize,
      [](int k) { return fmt::format("Photos/Background/Thumbs/backdrop{}", k); },
      [&photo](int k) { photo.CreateBg(k); });
  Chooser props = AddChooser(
      tray, "prop", photo.list.propCount + 1, propSize,
      [](int k) { return PhotoPicture(fmt::format("prop{}", k)); },
      [&photo](int k) { photo.CreateSticker(k); });
  photo.refreshed.Connect(page, [backdrops, props, &photo]() mutable {
    backdrops.Mark(photo.Backdrop());
    props.Mark(photo.Prop());
  });
  for (Chooser* chooser : {&backdrops, &props}) {
    for (const Handle<Image>& plate : chooser->plates) {
      Button& button = *plate->GetObject().Parent()->Parent()->Get<Button>();
      button.clicked.Connect([&photo] { photo.InitPhoto(); });
    }
  }
  AddTabs(tray, backdrops, props);
  Object& flash = AddCover(page, palette::white).GetObject();
  flash.Hide();
  AddShutter(tray, photo, flash);
  AddShotMenu(tray, pet.hub, photo, rewards);
  AddBackButton(controls, "photo.back", [&pet] { pet.rooms->Back(); });
  BuildPhotoPrint(pet.hub.loader, page, controls, photo);
  photo.widgets = {.page = page, .menu = {controls, pet.hub.screen.topBar}};
}

}  // namespace

PhotoManager& BuildPhotoStudio(Pet& pet, RoomSets& sets, MissionsManager& missions, IDManager& rewards) {
  Scene& scene = pet.hub.loader.GetScene();
  Object& rules = scene.Root().AddChild({.name = "Photo"});
  PhotoManager& photo =
      rules.Add<PhotoManager>(pet, sets, missions, PhotoList(scene.GetEngine().resources.Read("data/photo")));
  BuildPage(pet, photo, rewards);
  AddButton(*pet.hub.screen.roomMenu[Room::Living], {.name = "room.photo",
                                                     .at = {286, 456},
                                                     .size = Vec2{112},
                                                     .icon = "Atlas/Home/camera",
                                                     .anchor = Anchor::Top,
                                                     .onClick = [&photo] { photo.Open(Studio::Free); }});
  return photo;
}

}  // namespace zib
