/*
 * Builds the frame of the missions screen once and refills its cards on demand. The title, arrows
 * and back button are made up front, while the callback stored in the manager's widgets clears
 * `content` and puts in the cards, dots and tally for the page it is given. Until that callback
 * runs there are no cards. A click on a card goes to the manager, which also supplies the
 * progress, rewards and done state, so a card shows the state at the time it was built.
 */
#include "rewards/missions/screens/MissionsPages.h"

#include <fmt/core.h>

#include "pet/RoomNavigator.h"
#include "wardrobe/Catalogue.h"

namespace zib {
namespace {

constexpr int cardsAcross = 2;
constexpr Vec2 cardSize{332, 204};
constexpr Vec2 firstCard{-172, 292};
constexpr Vec2 cardSpacing{344, -216};
constexpr float cardDelay = 0.025f;
constexpr float dotSpacing = 64;
constexpr Vec2 markAt{104, 36};

std::string MissionsPicture(std::string_view name) { return fmt::format("Atlas/Missions/{}", name); }

void AddProgress(Object& face, const std::string& name, int count, int threshold) {
  ProgressBar& bar =
      AddProgressBar(face, {.at = {0, -72}, .size = {280, 28}, .color = palette::Main(Tone::Reward)});
  // The casts keep the fraction: 3 of 4 fills 0.75 of the bar, where whole numbers would give 0.
  // The threshold must not be 0.
  bar.SetValue(static_cast<float>(count) / static_cast<float>(threshold));
  AddLabel(bar.GetObject(), {.name = name + ".progress",
                             .text = fmt::format("{} / {}", count, threshold),
                             .box = {200, 30},
                             .style = {.size = 22}});
}

// The mission's picture, an arrow, and the kind of thing that it unlocks.
void AddPictures(Object& face, const MissionsManager& manager, const Mission& mission) {
  const bool isSought = mission.hidden.has_value();
  // A hidden object takes precedence over a counter, and a mission with neither gets the album
  // disc.
  const std::string_view disc = isSought ? "discSeek" : mission.counter.empty() ? "discAlbum" : "discCount";
  AddImage(face, {.picture = MissionsPicture(disc), .at = {-88, 38}});
  AddImage(face, {.picture = MissionsPicture("trail"), .at = {14, 36}});
  AddImage(face, {.picture = MissionsPicture("rosette"), .at = markAt});
  AddImage(face, {.picture = mission.Picture(), .at = {-88, 40}, .size = Vec2{88}});
  const MissionReward reward = manager.Reward(mission.number);
  AddImage(face, {.picture = reward.catalogue.Thumbnail(reward.index), .at = markAt, .size = Vec2{104}});
  if (mission.counter.empty())
    AddImage(face, {.picture = MissionsPicture(isSought ? "seek" : "album"), .at = {-40, 4}});
}

Object& AddCard(Object& cards, MissionsManager& manager, const Mission& mission, Vec2 at) {
  const std::string name = fmt::format("missions.{}", mission.number);
  const bool isDone = manager.IsDone(mission.number);
  const bool hasBar = !isDone && !mission.counter.empty();
  const Tone tone = isDone ? Tone::Go : Tone::Plain;
  Button& card = AddButton(cards, {.name = name, .at = at, .size = cardSize, .tone = tone});
  // Holds a reference to the mission that was passed in, which must therefore outlive the card.
  card.clicked.Connect([&manager, &mission] { manager.RewardMission(mission.number); });
  Object& face = card.Face();
  AddPictures(face, manager, mission);
  // A progress bar takes the lower part of the card, so the text moves up from -54 to -37 and its
  // box shrinks from 62 to 34.
  AddLabel(face, {.name = name + ".text",
                  .text = Localized(cards, mission.Key()),
                  .at = {0, hasBar ? -37 : -54},
                  .box = {300, hasBar ? 34 : 62},
                  .style = TextOn(tone, 25)});
  if (hasBar) AddProgress(face, name, manager.Progress(mission), mission.threshold);
  if (isDone) AddImage(face, {.name = name + ".done", .picture = MissionsPicture("done"), .at = {138, 76}});
  return card.GetObject();
}

void AddCards(Object& content, MissionsManager& manager, int page) {
  for (int k = 0; k < MissionsManager::perPage; ++k) {
    // Entries count from 1, so the first card of page 0 is entry 1. The list must fill every page,
    // since `perPage` entries are read each time.
    const Mission& mission = manager.missions[page * MissionsManager::perPage + k + 1];
    // Fills row by row: card 3 is in column 1 of row 1, at {172, 76}.
    const Vec2 at = firstCard + cardSpacing * Vec2{k % cardsAcross, k / cardsAcross};
    PopIn(AddCard(content, manager, mission, at), static_cast<float>(k) * cardDelay);
  }
}

void AddDots(Object& content, int page) {
  Object& dots = content.AddChild({.at = {0, -546}, .anchor = Anchor::Bottom});
  AddPill(dots, {0, 0}, {dotSpacing * MissionsManager::pageCount + 32, 76}, palette::ink.WithAlpha(0.25f));
  for (int k = 0; k < MissionsManager::pageCount; ++k) {
    // Centres the row on 0: three pages would put the dots at -64, 0 and 64.
    const Vec2 at{dotSpacing * (static_cast<float>(k) - (MissionsManager::pageCount - 1) / 2.f), 0};
    if (k == page)
      PopIn(AddImage(dots, {.picture = MissionsPicture("star"), .at = at}).GetObject());
    else
      AddPill(dots, at, Vec2{24}, palette::white.WithAlpha(0.8f));
  }
}

void AddTally(Object& content, const MissionsManager& manager) {
  const std::vector<Mission>& all = manager.missions.all;
  // Counts over all the missions, not just those on the page.
  const auto done =
      std::ranges::count_if(all, [&](const Mission& each) { return manager.IsDone(each.number); });
  AddPriceTag(content.AddChild({.at = {272, 462}, .anchor = Anchor::Top}),
              {.name = "missions.tally",
               .icon = MissionsPicture("done"),
               .text = fmt::format("{}/{}", done, all.size()),
               .size = {144, 50}});
}

}  // namespace

void BuildMissionsPages(Pet& pet, MissionsManager& manager) {
  Object& screen = AddBlocker(*pet.hub.screen.pages, {.name = "missions", .hidden = true});
  AddImage(screen, {.picture = "Background/Missions"});
  AddTitle(screen.AddChild({.at = {0, 462}, .anchor = Anchor::Top}),
           {.text = Localized(screen, "Missions"), .box = {340, 88}});
  Object& content = screen.AddChild();
  Object& foot = screen.AddChild({.at = {0, -546}, .anchor = Anchor::Bottom});
  AddArrowButton(foot, Pointing::Left,
                 {.name = "missions.previous", .at = {-244, 0}, .size = Vec2{112}, .onClick = [&manager] {
                    manager.Previous();
                  }});
  AddArrowButton(foot, Pointing::Right,
                 {.name = "missions.next", .at = {244, 0}, .size = Vec2{112}, .onClick = [&manager] {
                    manager.Next();
                  }});
  AddBackButton(screen, "missions.back", [&pet] { pet.rooms->Back(); });

  manager.widgets.screen = screen;
  manager.widgets.showPage = [&content, &manager](int page) {
    // Clears the last page first, or the new cards would pile up on the old ones. The title and
    // buttons are outside `content` and stay.
    content.DestroyChildren();
    AddCards(content, manager, page);
    AddDots(content, page);
    AddTally(content, manager);
  };
}

}  // namespace zib
