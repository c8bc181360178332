/*
 * Builds the bonus panel whenever a "Level/" template is instantiated. BuildPanel adds the
 * LevelBonus first, because its level and entries decide the title, the prize and the height of
 * the dialog. The other builders fill its widgets, which LevelBonus later shows, hides and
 * animates. Buttons call back into the same component: an entry to Follow, the video offer to
 * RewardLevel, and closing the dialog to Quit.
 */
#include "pet/levels/screens/LevelBonusPanel.h"

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "pet/levels/LevelBonus.h"
#include "pet/levels/LevelManager.h"

namespace zib {
namespace {

// Every entry has the same place, so that a row of two is as wide as a row of three would be on either side.
constexpr Vec2 entrySize{184, 196};
constexpr float entryStep = entrySize.x + 12;
// More in a row would squeeze their names below reading size.
constexpr int mostPerRow = 3;
constexpr float rowStep = entrySize.y + 16;
constexpr Vec2 panelSize{640, 760};
constexpr Vec2 prizeAt{0, 200};

std::string PanelPicture(std::string_view name) { return fmt::format("Atlas/Level/Level02/{}", name); }

Object& AddRays(Object& parent, const std::string& picture, float size) {
  Object& rays = AddImage(parent, {.picture = picture, .size = Vec2{size}}).GetObject();
  rays.Add<ClipPlayer>("Levels", "Turn").playsWhenShown = true;
  return rays;
}

void BuildPrize(Object& panel, LevelBonusWidgets& widgets, float lift) {
  Object& prize = panel.AddChild({.at = prizeAt + Vec2{0, lift}});
  // The children draw in order, so the prize goes behind what the dialog has already put on the
  // panel.
  prize.MoveBehind(*panel.Children().front());
  AddRays(prize, PanelPicture("sunburst"), 340);
  const auto addIcon = [&](const std::string& name) -> Object& {
    // Both icons start hidden, and LevelBonus::OnStart shows the one that fits the level.
    return AddImage(prize, {.name = "bonus." + name, .picture = PanelPicture(name), .hidden = true})
        .GetObject();
  };
  widgets.coin = addIcon("coin");
  widgets.diamond = addIcon("diamond");
  widgets.bonus = AddTitle(prize, {.name = "bonus.amount", .at = {0, -128}, .box = {220, 84}}, Tone::Second);
  // As on the level's tile of the map: the prize waits behind it.
  widgets.locked =
      AddImage(
          prize,
          {.name = "bonus.locked", .picture = "Atlas/Level/Level01/lock", .at = {84, -56}, .size = Vec2{84}})
          .GetObject();
}

// An empty place shows where the entry lands, so that none is missing while it waits for its turn.
Object& BuildEntry(Object& panel, LevelBonus& bonus, const LevelEntry& entry, Vec2 at) {
  const std::string name = "bonus." + entry.name;
  AddImage(panel, {.picture = PanelPicture("hollow"), .at = at, .size = entrySize});
  Object& place = panel.AddChild({.at = at});
  Object* face = nullptr;
  if (entry.action) {
    // The entry is captured by value, as the list it comes from is local to BuildPanel and gone by
    // the time of a click.
    const auto follow = [&bonus, entry] { bonus.Follow(entry); };
    face =
        &AddButton(place, {.name = name, .size = entrySize, .tone = Tone::Reward, .onClick = follow}).Face();
  } else {
    face = &AddImage(place, {.name = name, .picture = PanelPicture("hollow"), .size = entrySize}).GetObject();
  }
  AddImage(*face, {.picture = entry.picture, .at = {0, 32}, .size = Vec2{150}});
  AddLabel(*face, {.name = name + ".text",
                   .text = entry.caption,
                   .at = {0, -64},
                   .box = {entrySize.x - 16, 52},
                   .style = {.size = 26}});
  // Only the place is returned and animated; the hollow picture is its sibling and stays put while
  // the entry pops in.
  return place;
}

int RowCount(std::size_t entries) {
  // Rounds up: 3 entries take one row and 4 take two. No entries still count as one row, which
  // keeps BuildEntries from dividing by zero and the panel from shrinking.
  return std::max(1, static_cast<int>(entries + mostPerRow - 1) / mostPerRow);
}

void BuildEntries(Object& panel, LevelBonus& bonus, const std::vector<LevelEntry>& entries, float lift) {
  const int rows = RowCount(entries.size());
  // Spreads the entries evenly instead of filling the first row: 4 become 2 and 2, and 5 become 3
  // and 2.
  const int perRow = (static_cast<int>(entries.size()) + rows - 1) / rows;
  for (int first = 0, row = 0; first < std::ssize(entries); first += perRow, ++row) {
    const int count = std::min(perRow, static_cast<int>(std::ssize(entries)) - first);
    // Centres the row on the panel: three entries stand at -196, 0 and 196, and two at -98 and 98.
    float x = entryStep * static_cast<float>(1 - count) / 2;
    for (int k = first; k < first + count; ++k, x += entryStep) {
      const Vec2 at{x, -92 + lift - rowStep * static_cast<float>(row)};
      bonus.widgets.bonusAnimation.emplace_back(BuildEntry(panel, bonus, entries[k], at));
    }
  }
}

// Returns the offer, not the button, so that hiding it as rewardMenu takes the price tag and the
// beckoning clip along.
Object& BuildVideoButton(Object& panel, LevelBonus& bonus, int coins, float lift) {
  Object& offer = panel.AddChild({.at = prizeAt + Vec2{212, lift - 14}});
  Button& button =
      AddButton(offer, {.name = "bonus.video", .size = {156, 164}, .tone = Tone::Go, .onClick = [&bonus] {
                          bonus.RewardLevel();
                        }});
  AddImage(button.Face(), {.picture = KitPicture("video"), .at = {0, 30}, .size = Vec2{88}});
  AddPriceTag(button.Face(), {.name = "bonus.video.coins",
                              .icon = KitPicture("coin"),
                              .text = fmt::format("+{}", coins),
                              .at = {2, -42},
                              .size = {132, 40}});
  offer.Add<ClipPlayer>("Levels", "Beckon").playsWhenShown = true;
  return offer;
}

void BuildPanel(Pet& pet, Object& instance, int panelLevel) {
  // Must be added while isLevelUp is still set, because the constructor then takes the current
  // level over the panel's number. Past the top level that number stays at 100.
  LevelBonus& bonus = instance.Add<LevelBonus>(pet, panelLevel);
  const int level = bonus.Level();
  const std::string title = instance.GetScene().GetEngine().localization.Text("Level number", level);
  // Asked for once and shared, since each call raises levelEntriesWanted again.
  const std::vector<LevelEntry> entries = bonus.Entries();
  // Each row beyond the first makes the panel taller, half above and half below.
  const float extra = rowStep * static_cast<float>(RowCount(entries.size()) - 1);
  // Content moves up by half the extra height. Four entries make two rows: the panel grows by 212
  // to 972, the prize rises by 106 and the OK button sinks by 106.
  const float lift = extra / 2;
  Dialog& dialog = AddDialog(instance, {.name = "bonus", .title = title, .size = panelSize + Vec2{0, extra}});
  Object& panel = dialog.Panel();
  AddRays(dialog.GetObject(), "Background/LevelUp/rays", 2000).MoveBehind(panel);
  const float top = (panelSize.y + extra) / 2;
  for (const float x : {-panelSize.x / 2, panelSize.x / 2}) {
    // One burst at each upper corner, 40 below the top edge: at x -320 and 320.
    Object& confetti = dialog.GetObject().AddChild({.at = {x, top - 40}});
    confetti.MoveBehind(panel);
    bonus.widgets.confetti.emplace_back(confetti.Add<Particles>("Confetti"));
  }
  BuildPrize(panel, bonus.widgets, lift);
  BuildEntries(panel, bonus, entries, lift);
  bonus.widgets.rewardMenu = BuildVideoButton(panel, bonus, pet.level->table.VideoCoins(level), lift);
  AddOkButton(dialog, "bonus.ok", {0, -290 - lift});
  // Quit brings the map back; Follow skips this and destroys the panel itself.
  dialog.closed.Connect([&bonus] { bonus.Quit(); });
  dialog.Open();
}

}  // namespace

void AddLevelBonusTemplate(Pet& pet) {
  pet.hub.loader.GetScene().AddTemplate("Level/", [&pet](Object& instance, std::string_view number) {
    // The number is the rest of the name, so "Level/7" gives 7; std::stoi throws if it does not
    // begin with a number.
    BuildPanel(pet, instance, std::stoi(std::string(number)));
  });
}

}  // namespace zib
