/*
 * Loads the albums and their odds, and picks stickers at random by them. Draw takes a sticker's
 * rank to find its odds, so the ranks are held between 1 and `rankCount` on loading.
 */
#include "album/stickers/AlbumList.h"

#include <fmt/core.h>

#include "wardrobe/ItemList.h"

namespace zib {

std::string Sticker::Key(std::string_view kind) const {
  return fmt::format("Album{}{}_Sticker{}", album, kind, number);
}

AlbumList::AlbumList(const Data& data)
    : duplicateCoins(data["duplicateCoins"].Int(0)), pointsPerSticker(data["pointsPerSticker"].Int(0)) {
  for (const Data& rank : data["ranks"].Items(stickerCount)) ranks.push_back(rank.Int(1, rankCount));
  for (const Data& odds : data["keptOneIn"].Items(rankCount)) keptOneIn.push_back(odds.Int(1));
  for (const Data& album : data["albums"].Items()) {
    album.AllowOnly({"name", "bonus", "mission"});
    const std::optional<Data> mission = album.Find("mission");
    albums.push_back({.name = album["name"].String(),
                      .bonus = album["bonus"].Int(0),
                      .mission = mission ? mission->Int(1, ItemList::missionCount) : 0});
    // The album was added just before, so Count() is already its number, 1 for the first.
    for (int number = 1; number <= stickerCount; ++number) stickers.push_back({Count(), number});
  }
  if (albums.empty()) data["albums"].Fail("needs at least one album");
}

Sticker AlbumList::Pick(Random& random) const {
  // The upper bound is not itself drawn, hence the + 1.
  return {.album = random.Int(1, Count() + 1), .number = random.Int(1, stickerCount + 1)};
}

Sticker AlbumList::Draw(Random& random, std::optional<Sticker> first) const {
  // A given `first` must pass the same roll and may be replaced. Odds of 4 keep one in four; odds
  // of 1 always keep.
  Sticker sticker = first ? *first : Pick(random);
  while (random.Int(0, keptOneIn[Rank(sticker) - 1]) != 0) sticker = Pick(random);
  return sticker;
}

}  // namespace zib
