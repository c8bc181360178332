/*
 * Builds the print once, hidden, and leaves the rest to PhotoManager's signals. When photoTaken is
 * raised, one handler puts the new picture on the card and fits the card to the screen, while
 * another swaps the controls and the room for the print. Closing reverses that swap and asks for a
 * refresh, and `left` does much the same when the visit ends. Sharing goes through PhotoManager,
 * whose answer decides the sound, the caption and the reward tag.
 */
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

// The print fills the screen between the way back above it and its buttons below.
constexpr float clearAbove = 130;
constexpr float clearBelow = 196;
constexpr float widestPhoto = 480;
// The paper and its shadow around the photo, as the print's drawing has them.
constexpr float besidePhoto = 52;
constexpr float abovePhoto = 52;
constexpr float belowPhoto = 110;
// Of those, the paper's own above the photo, where the tape holds it.
constexpr float paperAbovePhoto = 22;
// The strip of paper under the photo, where the print says where it was saved.
constexpr float captionDepth = 80;
// Set on the card alone, so Fit can place the parts as if the print were straight.
constexpr float tilt = -3;
constexpr float buttonsY = -500;

// The room is hidden behind it, so the screen is drawn in two layers less.
void BuildGraphics(Object& backdrop, std::string_view /*variant*/) {
  AddImage(backdrop, {.picture = "Background/Album/Draw"});
  AddSunburst(backdrop, {0, 0}, 1200);
}

// Made of handles, so the copy that the photoTaken handler keeps works on the same objects as the
// one that AddPrint returns.
struct Print {
  Handle<Object> card;
  Handle<Image> paper;
  Handle<Image> picture;
  Handle<Object> tape;
  Handle<Object> star;
  Handle<Object> heart;
  Handle<Label> saved;

  // As large as the screen allows, in the photo's own proportions.
  void Fit(const Capture& shot, const Rect& view) {
    // What is left for the photo itself once 130 + 196 of free screen and 52 + 110 of paper are
    // taken off: a view 1280 high leaves 792.
    const float tallest = view.Size().y - clearAbove - clearBelow - abovePhoto - belowPhoto;
    const Vec2 canvas = shot.picture->frame.Size();
    // The smaller ratio keeps to both limits without stretching. For a 720 by 1280 capture and 792
    // of height, the ratios are 0.667 and 0.619, so the height decides and the photo is 445.5 by
    // 792.
    const Vec2 photo = canvas * std::min(widestPhoto / canvas.x, tallest / canvas.y);
    const Vec2 whole = photo + Vec2{2 * besidePhoto, abovePhoto + belowPhoto};
    // The middle of the free space, not of the screen. With a view from -640 to 640 it is 33 above
    // the centre, as more is kept free below.
    card->position = {0, (view.max.y - clearAbove + view.min.y + clearBelow) / 2};
    paper->size = whole;
    picture->size = photo;
    // The paper reaches further below the photo than above it, so the photo sits (110 - 52) / 2 =
    // 29 over the card's centre. This leaves exactly 52 above it and 110 below.
    picture->GetObject().position = {0, (belowPhoto - abovePhoto) / 2};
    const float photoTop = picture->GetObject().position.y + photo.y / 2;
    const float caption = picture->GetObject().position.y - photo.y / 2 - captionDepth / 2;
    tape->position = {0, photoTop + paperAbovePhoto};
    star->position = {-photo.x / 2 + 14, caption};
    heart->position = {photo.x / 2 - 14, caption};
    saved->GetObject().position = {0, caption};
    // Takes 40 off each side of the photo's width, to keep the text off the star and the heart,
    // which are centred 14 in from its edges.
    saved->SetBox({photo.x - 80, captionDepth - 6});
  }
};

// The parts get their sizes and places only from Fit, when a photo is there to measure.
Print AddPrint(Object& print, PhotoManager& photo) {
  Object& card = print.AddChild({.name = "photo.card"});
  card.rotation = tilt;
  Print made{.card = card, .paper = AddImage(card, {.picture = PhotoPicture("print")})};
  made.picture = AddImage(card, {.name = "photo.picture"});
  made.tape = AddImage(card, {.picture = PhotoPicture("tape")}).GetObject();
  made.star = AddImage(card, {.picture = PhotoPicture("printStar")}).GetObject();
  made.heart = AddImage(card, {.picture = PhotoPicture("printHeart")}).GetObject();
  made.saved = AddLabel(card, {.name = "photo.saved", .style = {.size = 30}});
  // Mutable because Fit is not const and the handler's captured copy would be.
  photo.photoTaken.Connect(card, [made, &photo]() mutable {
    // There is a photo to read here, as TakePhoto sets it before it raises photoTaken.
    const Capture& shot = *photo.Photo();
    made.picture->SetPicture(shot.picture);
    made.Fit(shot, photo.GetEngine().display.View());
  });
  // The photo's texture goes with the studio.
  photo.left.Connect(card,
                     [picture = made.picture] { picture->SetPicture(std::shared_ptr<const Picture>()); });
  return made;
}

void Share(PhotoManager& photo, Label& saved, Object& reward) {
  // No file means that there was no photo or that saving failed; both are told to the player in
  // the same way.
  const std::optional<std::filesystem::path> file = photo.Share();
  photo.GetEngine().audio.Play(file ? "Photo/saved" : "Ui/deny");
  saved.SetText(
      file ? fmt::format("{} {}", Localized(saved.GetObject(), "Photo saved"), file->filename().string())
           : Localized(saved.GetObject(), "Photo not saved"));
  saved.SetColor(file ? palette::ink : palette::Edge(Tone::Warning));
  PopIn(saved.GetObject());
  // Read after the share, since the first one that works marks the reward as paid and the tag must
  // then go.
  reward.SetActive(!photo.IsShareRewardPaid());
}

}  // namespace

void BuildPhotoPrint(Pet& pet, Object& page, Object& controls, PhotoManager& photo) {
  Loader& loader = pet.hub.loader;
  Scene& scene = page.GetScene();
  scene.AddTemplate("Background/Photo/Graphics", BuildGraphics);
  Object& print = AddBlocker(page, {.name = "photo.print", .hidden = true});
  Object& graphics = print.AddChild();
  // Both kinds get this parent now, because which one is loaded depends on the mode that the
  // studio is in when the photo is taken.
  for (const Graphics kind : {Graphics::Photo, Graphics::PhotoFree})
    loader.graphics.SetParent(kind, graphics);
  Label& saved = *AddPrint(print, photo).saved;

  Object& buttons = print.AddChild({.at = {0, buttonsY}, .anchor = Anchor::Bottom});
  const auto close = [&print, &controls, &loader, &pet, &photo] {
    print.Hide();
    controls.Show();
    pet.rooms->SetRoomSeen(true);
    loader.graphics.Destroy(photo.Mode() == Studio::Free ? Graphics::PhotoFree : Graphics::Photo);
    // Taking the photo used up the shot without a refresh. This one brings the shot menu back over
    // the shutter in the paid studio.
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
  // The tag around the amount, so that it is switched as a whole and not just its text.
  Object& reward = *amount.GetObject().Parent();
  share.clicked.Connect([&photo, &saved, &reward] { Share(photo, saved, reward); });
  AddBackButton(print, "photo.printBack", close);

  photo.photoTaken.Connect(print, [&print, &controls, &saved, &reward, &loader, &pet, &photo] {
    // TakePhoto has just shown the controls again, so they have to be hidden here, after the
    // capture.
    controls.Hide();
    pet.rooms->SetRoomSeen(false);
    // Clears what the last photo's share said.
    saved.SetText("");
    reward.SetActive(!photo.IsShareRewardPaid());
    loader.graphics.Load(photo.Mode() == Studio::Free ? Graphics::PhotoFree : Graphics::Photo);
    print.Show();
    PopIn(*print.Find("photo.card"));
  });
  photo.left.Connect(print, [&print, &controls, &loader, &pet] {
    // PhotoExit raises `left` whether or not the print is up. Without this, a visit that ended on
    // the print would leave the controls hidden for the next one.
    print.Hide();
    controls.Show();
    pet.rooms->SetRoomSeen(true);
    loader.graphics.Destroy(Graphics::Photo);
  });
}

}  // namespace zib
