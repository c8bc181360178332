/*
 * Draws the open page, its bonus strip and the sticker in the holder, and gives the manager the
 * functions in `widgets` that redraw them. Page and strip are emptied and built anew from the
 * saved states at each call, so the album's state is not kept here. A sticker dropped on its own
 * slot goes through StickersTrigger to the manager, which may place the next one before the slot
 * shows its new picture. BuildAlbumPage has to run before the manager can use those functions.
 */
#include "album/stickers/screens/AlbumPage.h"

#include <fmt/core.h>

#include "album/stickers/StickersTrigger.h"
#include "album/stickers/screens/AlbumParts.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "rewards/screens/PrizeParts.h"
#include "shell/screens/Pointers.h"

namespace zib {
namespace {

constexpr int columns = 3;
constexpr Vec2 firstSlot{-204, 322};
constexpr Vec2 slotPitch{204, 170};
constexpr Color dusk = Color::Hex(0x3a2485, 0.6f);
constexpr float popStagger = 0.015f;
constexpr float liftedScale = 1.25f;
// Leaves the slot's rim in sight around the silhouette.
constexpr float shapeScale = 0.9f;
constexpr Vec2 bonusAt{0, -340};
constexpr Vec2 holderAt{0, -528};

// No hand sticks them quite straight.
float Tilt(Sticker sticker) {
  // Chosen by album and number, so a sticker keeps its tilt however often the page is rebuilt:
  // album 2, number 4 gives 6 % 5 = 1, hence 3.
  constexpr std::array tilts{-5.f, 3.f, -2.f, 6.f, 0.f};
  return tilts[(sticker.album + sticker.number) % tilts.size()];
}

void AddHook(Object& face, const AlbumManager& album, Sticker sticker) {
  AddImage(face, {.picture = AlbumPicture(fmt::format("slot{}", album.albums.Rank(sticker)))});
  // Stays hidden until ShowTarget finds it by this name; showing it starts the pulse.
  Object& target =
      AddImage(face, {.name = "target", .picture = AlbumPicture("target"), .hidden = true}).GetObject();
  target.Add<ClipPlayer>("Album", "Pulse").playsWhenShown = true;
  AddImage(face, {.picture = sticker.Shape(), .size = stickerCanvas * shapeScale});
  AddNumber(face, sticker, {-60, 56}, Tone::Selected);
}

Object& AddStuck(Object& face, Sticker sticker) {
  Object& stuck = AddSticker(face, sticker, {0, 0}, 1);
  stuck.name = fmt::format("album.stuck{}", sticker.number);
  stuck.rotation = Tilt(sticker);
  return stuck;
}

// The number is enough, as the page holds the slots of one album at a time. AddSlot and ShowTarget
// share this name, so that the one finds what the other made.
std::string SlotName(Sticker sticker) { return fmt::format("album.slot{}", sticker.number); }

void AddSlot(Object& page, AlbumManager& album, Sticker sticker) {
  // Places count from 0, three to a row, and the rows go down: sticker 5 has place 4, column 1 and
  // row 1, so it lies at (-204 + 204, 322 - 170) = (0, 152).
  const int place = sticker.number - 1;
  Object& slot = page.AddChild(
      {.name = SlotName(sticker), .at = firstSlot + Vec2{place % columns, -(place / columns)} * slotPitch});
  // The pictures sit on a child of their own, so that filling the slot can empty the face and
  // leave the slot and its trigger in place.
  Object& face = slot.AddChild();
  if (album.StateOf(sticker) == StickerState::Stuck)
    AddStuck(face, sticker);
  else
    AddHook(face, album, sticker);
  PopIn(face, popStagger * static_cast<float>(place));

  StickersTrigger& trigger = slot.Add<StickersTrigger>(slotPitch, album, sticker);
  // Both signals get a copy of this lambda. It refers to the face and to the engine's audio, not
  // to locals of this function, and so can be called after it has returned.
  const auto shake = [&face, &audio = album.GetEngine().audio](std::string_view sound) {
    Wobble(face);
    audio.Play(sound);
  };
  trigger.clicked.Connect([shake] { shake("Ui/pop"); });
  trigger.refused.Connect([shake] { shake("Ui/deny"); });
  // By now the manager has saved the sticker as stuck. The hook goes, with its target and number,
  // and this one slot is redrawn without rebuilding the page.
  trigger.filled.Connect([&face, &album, sticker] {
    face.DestroyChildren();
    AddEffect(face, "StickerStuck");
    AddStuck(face, sticker).Add<ClipPlayer>("Album", "Slap").Play();
    album.GetEngine().audio.Play("Album/stick");
  });
}

// Lights up the slot of the waiting sticker, if it is on this page.
void ShowTarget(Object& page, const AlbumManager& album) {
  for (const auto& waiting : album.widgets.container->Children()) {
    const Sticker sticker = waiting->Get<DragStickers>()->sticker;
    // The slots of another page are not there to be found; turning to that page comes through here
    // again.
    if (sticker.album != album.Page()) continue;
    if (Object* target = page.Find(SlotName(sticker))->Find("target")) target->Show();
  }
}

void ShowPage(Object& page, AlbumManager& album) {
  page.DestroyChildren();
  AddImage(page, {.picture = fmt::format("Background/Album/Page{}", album.Page())});
  for (int number = 1; number <= AlbumList::stickerCount; ++number)
    AddSlot(page, album, {album.Page(), number});
  Object& head = page.AddChild({.at = {0, 462}, .anchor = Anchor::Top});
  AddTitle(
      head,
      {.name = "album.title", .text = Localized(page, album.albums[album.Page()].name), .box = {420, 88}},
      Tone::Selected, Emblem(album.Page()));
  AddBadge(head,
           {"album.index", fmt::format("{}/{}", album.Page(), album.albums.Count()), {280, 0}, {116, 50}},
           Tone::Second);
  // The slots are new and their targets hidden, so a sticker that is already in the holder needs
  // its own lit again. At the first opening the holder is still empty, and this does nothing.
  ShowTarget(page, album);
}

void AddPrizes(Object& strip, const AlbumManager& album, const MissionsManager& missions) {
  const Album& shown = album.albums[album.Page()];
  // Beside a mission's reward the diamonds move to the left: they take up -205 to -79, and the
  // reward -66 to 210. Alone they stay in the middle.
  AddPriceTag(strip, {.name = "album.bonus",
                      .icon = KitPicture("diamond"),
                      .text = fmt::format("+{}", shown.bonus),
                      .at = {shown.mission != 0 ? -142 : 0, 18},
                      .size = {126, 50},
                      .color = palette::hollow});
  if (shown.mission == 0) return;
  const MissionReward reward = missions.Reward(shown.mission);
  AddPriceTag(strip, {.name = "album.reward",
                      .icon = reward.catalogue.Thumbnail(reward.index),
                      .text = missions.RewardName(shown.mission),
                      .at = {72, 18},
                      .size = {276, 50},
                      .color = palette::hollow});
}

void ShowBonus(Object& strip, const AlbumManager& album, const MissionsManager& missions) {
  strip.DestroyChildren();
  AddButtonPlate(strip, {460, 116}, album.IsBonusPaid() ? Tone::Selected : Tone::Plain);
  if (album.IsBonusPaid()) {
    AddImage(strip, {.picture = AlbumPicture("trophy"), .at = {-150, 6}});
    AddLabel(strip, {"album.complete",
                     Localized(strip, "Stickers complete"),
                     {44, 5},
                     {290, 70},
                     TextOn(Tone::Selected, 48)});
    return;
  }
  AddPrizes(strip, album, missions);
  // The cast comes before the division; between whole numbers it would drop the fraction, and the
  // bar would stay empty until the page is full.
  AddProgressBar(strip, {.at = {0, -28}, .size = {396, 20}, .color = palette::Main(Tone::Go)})
      .SetValue(static_cast<float>(album.StuckCount()) / AlbumList::stickerCount);
}

Object& CheerBonus(Object& book, Hub& hub, AlbumManager& album) {
  Object& cheer = AddBlocker(book, {.name = "album.cheer"});
  AddCover(cheer.AddChild({.name = "dusk"}), dusk);
  Object& prize = cheer.AddChild({.name = "prize", .at = {0, 90}});
  AddSunburst(prize, {0, 0}, 700);
  AddEffect(cheer, "Diamonds");
  AddImage(prize, {.picture = KitPicture("diamond"), .size = Vec2{220}});
  AddTitle(prize,
           {.text = fmt::format("+{}", album.albums[album.Page()].bonus), .at = {0, -170}, .box = {240, 112}},
           Tone::Second);
  ClipPlayer& player = cheer.Add<ClipPlayer>("Album", "Sticker_Bonus");
  // The cheer ends with its clip or, if the player leaves before that, with `left` below.
  // GiveBonus hands the object to the panel queue to wait for.
  player.finished.Connect([&cheer] { cheer.Destroy(); });
  player.Play();
  album.left.Connect(cheer, [&cheer] { cheer.Destroy(); });
  hub.particle.Play();
  return cheer;
}

void PlaceWaiting(Object& hint, AlbumManager& album, Sticker sticker) {
  Object& waiting = album.widgets.container->AddChild({.name = "album.waiting"});
  Object& face = AddSticker(waiting, sticker, {0, 0}, 1);
  AddPageTab(face, sticker, {-52, 66});
  PopIn(face);
  // The hand hangs in `hint` and not on the sticker, so it does not go when the sticker is stuck;
  // placeWaiting clears it before the next one.
  Object& tutorial = AddHand(hint, "album.hint", waiting, "Feed", sticker.Picture());
  tutorial.Show();
  waiting.Add<DragStickers>(Vec2{210}, album, sticker)
      .pressed.Connect([&face, &tutorial, &album](bool isDown) {
        // The hand is out of the way while the finger is down. Only the face grows, to 1.25, and
        // it returns to 1 on release; the dragged object itself is not scaled.
        tutorial.SetActive(!isDown);
        ScaleTo(face, Vec2{isDown ? liftedScale : 1}, {.duration = 0.18f, .ease = Ease::OutBack});
        if (isDown) album.GetEngine().audio.Play("Album/peel");
      });
}

}  // namespace

Object& BuildAlbumPage(Object& book, Hub& hub, AlbumManager& album, const MissionsManager& missions) {
  Object& page = book.AddChild();
  Object& tray = book.AddChild({.anchor = Anchor::Bottom});
  Object& bonusMenu = tray.AddChild({.at = bonusAt});
  // Both turns wrap around: with 4 albums, Next goes from 4 to 4 % 4 + 1 = 1, and Previous from 1
  // to 4.
  for (const auto& [name, pointing, x, turn] :
       {std::tuple{"album.previous", Pointing::Left, -298, &AlbumManager::Previous},
        {"album.next", Pointing::Right, 298, &AlbumManager::Next}}) {
    AddArrowButton(
        tray, pointing,
        {.name = name, .at = {x, bonusAt.y}, .size = Vec2{100}, .onClick = std::bind_front(turn, &album)});
  }
  AddPanel(tray, {0, -600}, {740, 300});
  AddImage(tray, {.picture = AlbumPicture("holder"), .at = holderAt});
  Object& container = tray.AddChild({.at = holderAt});
  Object& hint = tray.AddChild();

  // These functions refer to the objects made above, so they can be called only as long as the
  // book stands.
  album.widgets.container = container;
  album.widgets.showPage = [&page, &album] { ShowPage(page, album); };
  album.widgets.showBonus = [&bonusMenu, &album, &missions] { ShowBonus(bonusMenu, album, missions); };
  album.widgets.cheerBonus = [&book, &hub, &album]() -> Object& { return CheerBonus(book, hub, album); };
  album.widgets.placeWaiting = [&page, &hint, &album](Sticker sticker) {
    hint.DestroyChildren();
    PlaceWaiting(hint, album, sticker);
    // The page was built before this sticker was in the holder, so its slot is lit now.
    ShowTarget(page, album);
  };
  return tray;
}

}  // namespace zib
