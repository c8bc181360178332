#include "pet/levels/screens/LevelBonusPanel.h"

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "pet/levels/LevelBonus.h"
#include "pet/levels/LevelManager.h"

namespace zib {
namespace {

constexpr float rowWidth = 600;
constexpr float widestEntry = 176;

std::string PanelPicture(std::string_view name) { return fmt::format("Atlas/Level/Level02/{}", name); }

Object& AddRays(Object& parent, const std::string& picture, float size) {
  Object& rays = AddImage(parent, {.picture = picture, .size = Vec2{size}}).GetObject();
  rays.Add<ClipPlayer>("Levels", "Turn").playsWhenShown = true;
  return rays;
}

void BuildPrize(Object& panel, LevelBonusWidgets& widgets) {
  Object& prize = panel.AddChild({.at = {0, 196}});
  prize.MoveBehind(*panel.Children().front());
  AddRays(prize, PanelPicture("sunburst"), 340);
  const auto addIcon = [&](const std::string& name) -> Object& {
    return AddImage(prize, {.name = "bonus." + name, .picture = PanelPicture(name), .hidden = true})
        .GetObject();
  };
  widgets.coin = addIcon("coin");
  widgets.diamond = addIcon("diamond");
  widgets.bonus = AddTitle(prize, {.name = "bonus.amount", .at = {0, -128}, .box = {220, 84}}, Tone::Second);
  widgets.locked =
      AddImage(prize, {.name = "bonus.locked", .picture = PanelPicture("lock"), .at = {-196, 0}}).GetObject();
}

Object& BuildEntry(Object& panel, LevelBonus& bonus, const LevelEntry& entry, Vec2 at, float width) {
  const std::string name = "bonus." + entry.name;
  const Vec2 size{width - 12, 176};
  Object* face = nullptr;
  Object& place = panel.AddChild({.at = at});
  if (entry.action) {
    const auto follow = [&bonus, entry] { bonus.Follow(entry); };
    face = &AddButton(place, {.name = name, .size = size, .tone = Tone::Reward, .onClick = follow}).Face();
  } else {
    face = &AddImage(place, {.name = name, .picture = PanelPicture("hollow"), .size = size}).GetObject();
  }
  AddImage(*face, {.picture = entry.picture, .at = {0, 24}, .size = Vec2{std::min(size.x - 8, 116.f)}});
  AddLabel(*face, {.name = name + ".text",
                   .text = entry.caption,
                   .at = {0, -54},
                   .box = {size.x - 14, 52},
                   .style = {.size = 28}});
  return place;
}

void BuildEntries(Object& panel, LevelBonus& bonus) {
  const std::vector<LevelEntry> entries = bonus.Entries();
  const auto count = static_cast<float>(entries.size());
  const float width = std::min(rowWidth / count, widestEntry);
  for (float x = width * (1 - count) / 2; const LevelEntry& entry : entries) {
    bonus.widgets.bonusAnimation.emplace_back(BuildEntry(panel, bonus, entry, {x, -90}, width));
    x += width;
  }
}

Object& BuildVideoButton(Object& panel, LevelBonus& bonus, int coins) {
  Object& offer = panel.AddChild({.at = {212, 186}});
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
  LevelBonus& bonus = instance.Add<LevelBonus>(pet, panelLevel);
  const int level = bonus.Level();
  const std::string title = instance.GetScene().GetEngine().localization.Text("Level number", level);
  Dialog& dialog = AddDialog(instance, {.name = "bonus", .title = title, .size = {640, 740}});
  Object& panel = dialog.Panel();
  AddRays(dialog.GetObject(), "Background/LevelUp/rays", 2000).MoveBehind(panel);
  BuildPrize(panel, bonus.widgets);
  BuildEntries(panel, bonus);
  bonus.widgets.rewardMenu = BuildVideoButton(panel, bonus, pet.level->table.VideoCoins(level));
  AddOkButton(dialog, "bonus.ok", {0, -276});
  dialog.closed.Connect([&bonus] { bonus.Quit(); });
  dialog.Open();
}

}  // namespace

void AddLevelBonusTemplate(Pet& pet) {
  pet.hub.loader.GetScene().AddTemplate("Level/", [&pet](Object& instance, std::string_view number) {
    BuildPanel(pet, instance, std::stoi(std::string(number)));
  });
}

}  // namespace zib
