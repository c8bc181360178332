/*
 * Draws everything that makes up a visitor: level, boost, likes, needs, clothes and home. The
 * level comes first, as the other draws, apart from the needs, take it to choose a range or to
 * judge whether an item is allowed. Random::Int leaves out its upper bound, and the tables and
 * index draws here count on that. DrawLook and DrawHome write into the caller's state and mostly
 * leave an entry as it was when a draw is refused.
 */
#include "visit/VisitorDraws.h"

#include <algorithm>
#include <array>
#include <span>

namespace zib::visitor {
namespace {

// A range of a draw that a row of a table gives from its first level on.
struct Row {
  int fromLevel;
  // The high end is left out: 0, 5 gives 0 to 4.
  int low, high;
};

constexpr std::array boosts{Row{1, 0, 5},    Row{5, 5, 10},   Row{10, 10, 20},  Row{20, 20, 40},
                            Row{30, 40, 60}, Row{40, 60, 80}, Row{50, 80, 120}, Row{60, 120, 150}};
constexpr std::array likes{Row{1, 0, 10},      Row{11, 100, 250},   Row{21, 100, 500},  Row{31, 100, 750},
                           Row{41, 100, 1000}, Row{51, 350, 2000},  Row{61, 350, 4000}, Row{71, 500, 6000},
                           Row{81, 750, 8000}, Row{91, 1000, 10000}};
constexpr int levelsPerStage = 5;
// Each drawn level range is half as likely as the one before; past the last, a beginner.
constexpr std::array levelRanges{std::pair{1, 25}, std::pair{25, 50}, std::pair{50, 75},
                                 std::pair{75, highestLevel + 1}};
constexpr std::pair beginnerLevels{1, 10};

// A slot that is drawn lets a costume have it nine times in ten, or the hair only one time in ten.
enum class Yield { Never, Often, Seldom };
constexpr int outfitAlwaysAbove = 14;

// Takes the last row whose first level has been reached, so the rows must ascend. For the boosts,
// level 12 passes the rows from 1, 5 and 10 and stops short of 20, which gives 10 to 19. A level
// below the first row still uses that row.
int DrawFrom(Random& random, int level, std::span<const Row> table) {
  const Row* row = &table.front();
  for (const Row& next : table) {
    if (level >= next.fromLevel) row = &next;
  }
  return random.Int(row->low, row->high);
}

// Tests for a 1 among the numbers from 0, so chances must be at least 2; with 1 it could not come
// true.
bool OneIn(Random& random, int chances) { return random.Int(0, chances) == 1; }

// An item above the visitor's level still gets through one time in ten. That second draw is made
// only when the level is too low.
bool IsAccepted(Random& random, int level, const Item& item) {
  return item.levelRequired <= level || OneIn(random, 10);
}

}  // namespace

int DrawLevel(Random& random) {
  for (const auto& [low, high] : levelRanges) {
    // The four ranges come up with chances of 1/2, 1/4, 1/8 and 1/16, which leaves 1/16 for the
    // beginner, whose level is 1 to 9.
    if (random.Int(0, 2) == 0) return random.Int(low, high);
  }
  return random.Int(beginnerLevels.first, beginnerLevels.second);
}

int DrawBoost(Random& random, int level) { return DrawFrom(random, level, boosts); }

int DrawLikes(Random& random, int level, int boost) {
  const int perLevel = random.Int(1, 10);
  const int perBoost = random.Int(0, 5);
  // At level 12 with a boost of 15, factors of 3 and 2 and a draw of 150 give 36 + 30 + 150 = 216.
  return perLevel * level + perBoost * boost + DrawFrom(random, level, likes);
}

// Levels 1 to 5 are stage 1 and level 6 is stage 2; the clamp holds high levels at the oldest
// stage.
int StageOf(int level) { return std::clamp((level - 1) / levelsPerStage + 1, 1, oldestStage); }

Needs DrawNeeds(Random& random) {
  struct Profile {
    float foodLow, low;
    // The first pair bounds food alone, the second joy, energy and life. Food may go up to 1.2,
    // past the 1 at which the others end.
    float foodHigh, high;
  };
  constexpr std::array profiles{Profile{0.5f, 0.5f, 1.2f, 1}, Profile{0, 0, 1.2f, 1},
                                Profile{0, 0, 0.5f, 0.5f}, Profile{0.75f, 0.75f, 1.2f, 1}};
  // One profile serves all four needs, so they tend to agree: at least half, anything, at most
  // half, or at least three quarters, each one time in four. Whether the visitor sleeps is left to
  // the caller.
  const Profile& profile = profiles.at(static_cast<std::size_t>(random.Int(0, profiles.size())));
  Needs needs;
  needs.foodNow = random.Float(profile.foodLow, profile.foodHigh);
  needs.joyNow = random.Float(profile.low, profile.high);
  needs.energyNow = random.Float(profile.low, profile.high);
  needs.lifeNow = random.Float(profile.low, profile.high);
  return needs;
}

void DrawLook(Random& random, int level, const Clothes& clothes, Look& look) {
  using enum Category;
  // Index 0 stands for an empty slot, so first decides whether the draw may come out bare.
  const auto drawIndex = [&](Category slot, int first) { return random.Int(first, clothes[slot].Count()); };
  const auto accepts = [&](Category slot, int index) {
    return IsAccepted(random, level, clothes[slot][index]);
  };

  int costume = 0;
  if (OneIn(random, 3)) {
    costume = drawIndex(Costumes, 0);
    if (accepts(Costumes, costume)) look.item[Costumes] = costume;
  } else {
    look.item[Costumes] = 0;
  }

  // The pet always has eyes and a skin, the first ones if need be.
  for (const Category slot : {Eyes, Skins}) {
    const int index = drawIndex(slot, 1);
    // Unlike the other slots, a refusal here falls back to item 1 and does not keep the last
    // visitor's.
    look.item[slot] = accepts(slot, index) ? index : 1;
  }

  int outfit = 0;
  const auto drawSlot = [&](Category slot, bool isDrawn, Yield yield) {
    if (!isDrawn) {
      look.item[slot] = 0;
      // An undrawn slot is emptied and left to the costume, except where the slot yields to none.
      look.isCostumes[slot] = yield != Yield::Never;
      return 0;
    }
    if (yield != Yield::Never) {
      // Comparing the two turns the odds round: Often gives way when the one in ten misses, Seldom
      // when it hits. Either way it counts only if a costume was drawn.
      const bool gives = OneIn(random, 10) == (yield == Yield::Seldom);
      look.isCostumes[slot] = gives && costume != 0;
    }
    const int index = drawIndex(slot, slot == Hairs ? 1 : 0);
    // Outfits have their own rule: up to level 14 the item's level must be reached, without the
    // one chance in ten, and from 15 on any outfit will do.
    const bool isAccepted = slot == Outfits
                                ? clothes[slot][index].levelRequired <= level || level > outfitAlwaysAbove
                                : accepts(slot, index);
    if (isAccepted) look.item[slot] = index;
    return index;
  };
  drawSlot(Hats, OneIn(random, 3), Yield::Often);
  drawSlot(Glasses, OneIn(random, 3), Yield::Often);
  outfit = drawSlot(Outfits, level > outfitAlwaysAbove || OneIn(random, 3), Yield::Often);
  drawSlot(Hairs, OneIn(random, 3), Yield::Seldom);
  drawSlot(Collars, OneIn(random, 3), Yield::Often);
  for (const Category slot : {Ears, Paintings, Lips, Cheeks}) drawSlot(slot, OneIn(random, 3), Yield::Never);
  // Shoes need a drawn outfit or costume to go with, so this has to come after both; otherwise the
  // slot is emptied.
  drawSlot(Shoes, OneIn(random, 3) && (outfit != 0 || costume != 0), Yield::Often);

  // A costume's hair too comes in any colour.
  const bool hasHair =
      look.isCostumes[Hairs] ? clothes[Costumes][look.item[Costumes]].hairs != 0 : look.item[Hairs] != 0;
  // Colours count from 1, hence the shifted bounds. Without hair the old colour stays.
  if (hasHair) look.hairsColor = random.Int(1, clothes.HairColorCount() + 1);
}

void DrawHome(Random& random, int level, const std::vector<RoomCatalogue>& rooms,
              std::map<std::string, int>& decor) {
  const auto draw = [&](const RoomCatalogue::Element& element, int index) {
    // A refused item writes nothing, so the name keeps its earlier entry, or has none.
    if (IsAccepted(random, level, (*element.items)[index])) decor[element.name] = index;
  };
  const auto drawOwn = [&](const RoomCatalogue::Element& element) {
    const int index = random.Int(1, element.items->Count());
    draw(element, index);
    return index;
  };
  const auto drawRoom = [&](const RoomCatalogue& room, bool isSame) {
    // The first element sets the room's theme, so every room needs at least one element.
    const int theme = drawOwn(room.elements.front());
    for (std::size_t i = 1; i < room.elements.size(); ++i) {
      const RoomCatalogue::Element& element = room.elements[i];
      // Even in a themed room a piece follows only half the time, and only if its list reaches
      // that far: theme 7 with a count of 6 makes it draw its own.
      const bool follows = isSame && random.Int(0, 2) == 1 && theme < element.items->Count();
      follows ? draw(element, theme) : static_cast<void>(drawOwn(element));
    }
  };

  // One of fourteen patterns: which rooms keep to one theme. The last puts the whole home in one.
  // NOLINTBEGIN(modernize-use-bool-literals): a grid of ones and noughts shows the pattern at a glance.
  constexpr std::array<std::array<bool, 4>, 13> patterns{{{1, 1, 1, 1},
                                                          {1, 0, 0, 0},
                                                          {0, 1, 0, 0},
                                                          {0, 0, 1, 0},
                                                          {0, 0, 0, 1},
                                                          {1, 1, 0, 0},
                                                          {0, 1, 1, 0},
                                                          {1, 0, 0, 1},
                                                          {1, 1, 1, 0},
                                                          {0, 1, 1, 1},
                                                          {1, 0, 1, 1},
                                                          {1, 1, 0, 1},
                                                          {0, 0, 0, 0}}};
  // NOLINTEND(modernize-use-bool-literals)
  const int pattern = random.Int(0, patterns.size() + 1);
  // The draw gives 0 to 13. Up to 12 it picks a row, such as 7 for a theme in the first and last
  // rooms; 13 falls through to the single theme below. A row has four columns, so at() throws on a
  // fifth room.
  if (pattern < std::ssize(patterns)) {
    for (std::size_t room = 0; room < rooms.size(); ++room) drawRoom(rooms[room], patterns[pattern].at(room));
    return;
  }
  const int theme = random.Int(1, rooms.front().elements.front().items->Count());
  for (const RoomCatalogue& room : rooms) {
    for (const RoomCatalogue::Element& element : room.elements) {
      const int count = element.items->Count();
      // Here no level is checked and each element gets an entry. A list too short for the theme
      // draws an item of its own.
      decor[element.name] = theme < count ? theme : random.Int(1, count);
    }
  }
}

}  // namespace zib::visitor
