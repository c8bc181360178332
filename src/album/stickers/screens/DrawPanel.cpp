/*
 * Shows the draws on a stage that takes turns with the book: first the closed pack, then each
 * sticker as `drawn` reports it. A tap on the pack starts StickerDraw, which goes on by itself
 * until no draw is left or the player goes back or leaves. What is drawn and paid is settled
 * there; the panel only displays it.
 */
#include "album/stickers/screens/DrawPanel.h"

#include <fmt/core.h>

#include "album/stickers/screens/AlbumParts.h"
#include "engine/animation/ClipPlayer.h"
#include "rewards/screens/PrizeParts.h"
#include "shell/screens/Pointers.h"

namespace zib {
namespace {

struct RarityLook {
  Color top;
  Color bottom;
};

constexpr Color cyan = Color::Hex(0x00ffff);
constexpr Color yellow = Color::Hex(0xffeb04);
// Indexed by rarity, hence one entry more than there are ranks: 0 is the duplicate, in white and
// grey, and rank 1 has the second entry.
constexpr std::array<RarityLook, AlbumList::rankCount + 1> rarityLooks{
    {{palette::white, Color::Hex(0x808080)},
     {palette::white, cyan},
     {yellow, cyan},
     {yellow, Color::Hex(0xff0000)}}};
constexpr Color rarityShadow = palette::ink.WithAlpha(0.55f);
constexpr Vec2 stageAt{0, 60};

void AddRarity(Object& parent, int rarity) {
  const RarityLook& look = rarityLooks.at(rarity);
  AddLabel(parent.AddChild({.name = "rarity", .at = {0, 290}}),
           {.name = "draw.rarity",
            .text = Localized(parent, fmt::format("Stickers rarity{}", rarity)),
            .box = {560, 110},
            .style = {.size = 88, .color = look.top, .bottom = look.bottom, .shadow = rarityShadow}});
}

// Counts the draws still left: with three pending the pack shows 3 and the first sticker 2, since
// GiveSticker takes the draw off before it raises `drawn`.
void AddCount(Object& stage, const AlbumManager& album) {
  AddPriceTag(stage.AddChild({.at = {0, -540}, .anchor = Anchor::Bottom}),
              {.name = "draw.count",
               .icon = "Atlas/Packs/stickers1",
               .text = std::to_string(album.NewStickerCount()),
               .size = {220, 92}});
}

void ShowPack(Object& stage, const AlbumManager& album, StickerDraw& draw) {
  AddSunburst(stage, {0, 0}, 700);
  Button& pack = AddButton(stage, {.name = "draw.open", .size = {420, 500}, .tone = {}, .onClick = [&draw] {
                                     draw.GiveSticker();
                                   }});
  pack.sound = "Album/tear";
  Beckon(AddImage(pack.Face(), {.picture = AlbumPicture("pack")}).GetObject());
  PopIn(pack.Face());
  AddLabel(
      stage,
      {"draw.invite", Localized(stage, "Stickers open"), {0, -340}, {600, 80}, TextOn(Tone::Selected, 60)});
  AddHand(stage, "draw.hint", stage.AddChild({.at = {70, -120}}), "Tap").Show();
  AddCount(stage, album);
}

void ShowDrawn(Object& stage, const AlbumManager& album, Sticker sticker, int rarity) {
  const bool isDuplicate = rarity == StickerDraw::duplicate;
  Object& show = stage.AddChild();
  AddSunburst(show.AddChild({.name = "rays", .hidden = isDuplicate}), {0, 0}, 700);
  AddEffect(show, isDuplicate ? "Coins" : "Explosion");
  AddSticker(show, sticker, {0, 0}, 2.3f).name = "sticker";
  AddRarity(show, rarity);
  Object& caption = show.AddChild({.name = "caption", .at = {0, -300}});
  AddTitle(caption, {.name = "draw.name", .text = Caption(stage, sticker), .box = {400, 88}}, Tone::Second);
  // Only tells of the coins; StickerDraw has already added them when it raises `drawn`.
  if (isDuplicate) {
    AddPriceTag(caption, {.name = "draw.coins",
                          .icon = KitPicture("coin"),
                          .text = fmt::format("+{}", album.albums.duplicateCoins),
                          .at = {0, -100},
                          .size = {160, 64}});
  }
  show.Add<ClipPlayer>("Album", "Reveal").Play();
  AddCount(stage, album);
}

}  // namespace

void BuildDrawPanel(Object& screen, Object& book, AlbumManager& album, StickerDraw& draw) {
  Object& reward = screen.AddChild({.name = "draw", .hidden = true});
  AddImage(reward, {.picture = "Background/Album/Draw"});
  Object& stage = reward.AddChild({.at = stageAt});
  // The handlers below keep copies of this lambda, as they are called after this function has
  // returned. Emptying the stage first keeps a new sticker from lying over the pack or the sticker
  // before it, and either the panel or the book is active, not both.
  const auto clear = [&reward, &book, &stage](bool isOpen) {
    stage.DestroyChildren();
    reward.SetActive(isOpen);
    book.SetActive(!isOpen);
  };
  const auto stop = [clear, &draw] {
    draw.StopGiveSticker();
    clear(false);
  };
  AddBackButton(reward, "draw.back", [stop, &album] {
    stop();
    // Not Init: as long as draws are left it would raise drawsOffered, and the panel would open
    // again at once. This way the player gets back to the book and can stick what was won so far.
    album.CheckNewStickers();
  });

  // Leaving the album cancels the timer as well. The draws that are left are still in the save,
  // and the next opening offers them.
  album.left.Connect(reward, stop);
  album.drawsOffered.Connect(reward, [clear, &stage, &album, &draw] {
    clear(true);
    ShowPack(stage, album, draw);
  });
  draw.drawn.Connect(reward, [clear, &stage, &album](Sticker sticker, int rarity) {
    clear(true);
    ShowDrawn(stage, album, sticker, rarity);
  });
  draw.finished.Connect(reward, [clear, &album] {
    // The book is back before Init, which with no draws left places a won sticker in its holder.
    clear(false);
    album.Init();
  });
}

}  // namespace zib
