// The albums of data/album.json, the stickers in them, and which of them a draw brings.
#pragma once

#include <compare>

#include "engine/core/Random.h"
#include "engine/resources/Data.h"

namespace zib {

// Albums and their stickers are numbered from 1.
struct Sticker {
  int album = 0;
  int number = 0;

  // Such as "Album3_Sticker7", which names its picture, its text and its keys.
  std::string Name() const { return Key(""); }
  std::string Picture() const { return "Stickers/" + Name(); }
  // Its silhouette, which marks its slot.
  std::string Shape() const { return Picture() + "Shape"; }
  std::string CopiesKey() const { return Name(); }
  std::string StateKey() const { return Key("_Notifs"); }
  std::string OfferKey() const { return Key("_Change"); }
  std::string Key(std::string_view kind) const;

  bool operator==(const Sticker&) const = default;
};

enum class StickerState { NotWon, Waiting, Stuck };

struct Album {
  // The key of its title.
  std::string name;
  // The diamonds that it pays when it is full, and the mission that this completes, or 0.
  int bonus = 0;
  int mission = 0;
};

struct AlbumList {
  static constexpr int stickerCount = 12;
  static constexpr int rankCount = 3;

  explicit AlbumList(const Data& data);

  int Count() const { return static_cast<int>(albums.size()); }
  const Album& operator[](int album) const { return albums.at(album - 1); }
  // 1 is plain, 2 silver and 3 gold.
  int Rank(Sticker sticker) const { return ranks.at(sticker.number - 1); }

  // Any sticker, whatever its rank.
  Sticker Pick(Random& random) const;
  // Picks until one is kept, which is the less likely the higher its rank; `first` is the first to be tried.
  Sticker Draw(Random& random, std::optional<Sticker> first = {}) const;

  std::vector<Album> albums;
  // By album, then by number.
  std::vector<Sticker> stickers;
  std::vector<int> ranks;
  std::vector<int> keptOneIn;
  int duplicateCoins;
  int pointsPerSticker;
};

}  // namespace zib
