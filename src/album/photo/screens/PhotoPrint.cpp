#include "album/photo/screens/PhotoPrint.h"

#include <fmt/core.h>

#include "album/photo/screens/PhotoParts.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "pet/RoomNavigator.h"
#include "rewards/screens/PrizeParts.h"

namespace zib {
namespace {

constexpr Vec2 printAt{0, 70};
constexpr Vec2 pictureAt{0, 50};
constexpr Vec2 pictureBox{404, 718};
constexpr float tilt = -3;
constexpr float buttonsY = -500;

// The room is hidden behind it, so the screen is drawn in two layers less.
void BuildGraphics(Object& backdrop, std::string_view /*variant*/) {
  AddImage(backdrop, {.picture = "Background/Album/Draw"});
  AddSunburst(backdrop, printAt, 1200);
}

// Answers the label in the print's wide bottom margin.
Label& AddPrint(Object& print, PhotoManager& photo) {
  Object& card = print.AddChild({.name = "photo.card", .at = printAt});
  card.rotation = tilt;
  AddImage(card, {.picture = PhotoPicture("print")});
  Image& picture = AddImage(card, {.name = "photo.picture", .at = pictureAt});
  photo.photoTaken.Connect(picture, [&picture, &photo] {
    const Capture& shot = *photo.Photo();
    picture.SetPicture(shot.picture);
    // A taller or a wider screen's photo fits in the same window of the print.
    const Vec2 canvas = shot.picture->frame.Size();
    picture.size = canvas * std::min(pictureBox.x / canvas.x, pictureBox.y / canvas.y);
  });
  // The photo's texture goes with the studio.
  photo.left.Connect(picture, [&picture] { picture.SetPicture(std::shared_ptr<const Picture>()); });
  return AddLabel(card, {.name = "photo.saved", .at = {0, -378}, .box = {420, 56}, .style = {.size = 30}});
}

void Share(PhotoManager& photo, Label& saved, Object& reward) {
  const std::optional<std::filesystem::path> file = photo.Share();
  photo.GetEngine().audio.Play(file ? "Photo/saved" : "Ui/deny");
  saved.SetText(
      file ? fmt::format("{} {}", Localized(saved.GetObject(), "Photo saved"), file->filename().string())
           : Localized(saved.GetObject(), "Photo not saved"));
  saved.SetColor(file ? palette::ink : palette::Edge(Tone::Warning));
  PopIn(saved.GetObject());
  reward.SetActive(!photo.IsShareRewardPaid());
}

}  // namespace

void BuildPhotoPrint(Pet& pet, Object& page, Object& controls, PhotoManager& photo) {
  Loader& loader = pet.hub.loader;
  Scene& scene = page.GetScene();
  scene.AddTemplate("Background/Photo/Graphics", BuildGraphics);
  Object& print = AddBlocker(page, {.name = "photo.print", .hidden = true});
  Object& graphics = print.AddChild();
  for (const Graphics kind : {Graphics::Photo, Graphics::PhotoFree})
    loader.graphics.SetParent(kind, graphics);
  Label& saved = AddPrint(print, photo);

  Object& buttons = print.AddChild({.at = {0, buttonsY}, .anchor = Anchor::Bottom});
  const auto close = [&print, &controls, &loader, &pet, &photo] {
    print.Hide();
    controls.Show();
    pet.rooms->SetRoomSeen(true);
    loader.graphics.Destroy(photo.Mode() == Studio::Free ? Graphics::PhotoFree : Graphics::Photo);
    photo.InitPhoto();
  };
  AddButton(buttons, {.name = "photo.again",
                      .at = {-150, 0},
                      .size = {176, 128},
                      .icon = PhotoPicture("again"),
                      .onClick = close});
  Button& share = AddButton(buttons, {.name = "photo.share",
                                      .at = {110, 0},
                                      .size = {300, 128},
                                      .tone = Tone::Go,
                                      .icon = PhotoPicture("share"),
                                      .text = Localized(page, "Photo share")});
  Label& amount = AddPriceTag(share.Face(), {.name = "photo.shareReward",
                                             .icon = KitPicture("diamond"),
                                             .text = Plus(photo.list.shareDiamonds),
                                             .at = {112, 70},
                                             .size = {118, 50}});
  Object& reward = *amount.GetObject().Parent();
  share.clicked.Connect([&photo, &saved, &reward] { Share(photo, saved, reward); });
  AddBackButton(print, "photo.printBack", close);

  photo.photoTaken.Connect(print, [&print, &controls, &saved, &reward, &loader, &pet, &photo] {
    controls.Hide();
    pet.rooms->SetRoomSeen(false);
    saved.SetText("");
    reward.SetActive(!photo.IsShareRewardPaid());
    loader.graphics.Load(photo.Mode() == Studio::Free ? Graphics::PhotoFree : Graphics::Photo);
    print.Show();
    PopIn(*print.Find("photo.card"));
  });
  photo.left.Connect(print, [&print, &controls, &loader, &pet] {
    print.Hide();
    controls.Show();
    pet.rooms->SetRoomSeen(true);
    loader.graphics.Destroy(Graphics::Photo);
  });
}

}  // namespace zib
