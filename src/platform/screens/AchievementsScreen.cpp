/*
 * Fills a profile page with a scrolling grid of achievement cards. BuildAchievementsScreen() asks
 * for the progress of each achievement once, leaves out the secret ones that are not yet earned,
 * and has AddCard() build either a medal or a pale badge with a ring from AddProgress(). Progress
 * is read only while building, so an open page does not follow later changes.
 */
#include "platform/screens/AchievementsScreen.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "platform/Achievement.h"
#include "platform/screens/ProfilePage.h"

namespace zib {
namespace {

constexpr int columns = 3;
constexpr Vec2 cardSize{214, 262};
// From the centre of one card to the next, which leaves gaps of 14 across and 18 down.
constexpr Vec2 pitch{228, 280};
constexpr float headingHeight = 130;
constexpr float popStagger = 0.04f;

std::string Art(std::string_view name) { return fmt::format("Atlas/Achievements/{}", name); }

// A ring round the trophy fills as the counter climbs, and the count sits on its foot.
void AddProgress(Object& badge, const std::string& name, float progress, int goal) {
  AddImage(badge, {.picture = Art("ringTrack")});
  Image& ring = AddImage(badge, {.picture = Art("ring")});
  ring.fill = Image::Fill::Clockwise;
  // The tween starts after a delay, so the ring is emptied beforehand.
  ring.SetFillAmount(0);
  Tween(ring.GetObject(), TweenChannel::Other, {.duration = 0.7f, .ease = Ease::OutCubic, .delay = 0.3f},
        [&ring, progress](float t) { ring.SetFillAmount(progress * t); });
  Object& foot = AddPill(badge, {0, -68}, {124, 42}, palette::white).GetObject();
  // The count is worked back from the fraction, and rounding absorbs float error: 0.3 of a goal of
  // 10 shows "3/10".
  const std::string count = fmt::format("{}/{}", RoundToInt(progress * static_cast<float>(goal)), goal);
  AddLabel(foot, {.name = name + ".count", .text = count, .box = {112, 36}, .style = {.size = 26}});
}

Object& AddCard(Object& wall, const Achievement& achievement, float progress) {
  const bool isEarned = progress >= 1;
  // Without a goal of its own an achievement counts to 1, so at no progress its foot reads "0/1".
  const int goal = achievement.goal.value_or(1);
  const std::string name = "achievements." + achievement.id;
  Button& card = AddButton(wall, {.name = name, .size = cardSize, .tone = {}});
  Object& face = card.Face();
  AddImage(face, {.picture = Art(isEarned ? "cardEarned" : "card")});

  Object& badge = face.AddChild({.at = {0, 44}});
  card.clicked.Connect([&badge] { Wobble(badge); });
  // Won, it is a medal in full colour; until then, a pale picture in a hollow.
  AddImage(badge, {.picture = Art(isEarned ? "rosette" : "disc")});
  AddImage(badge, {.picture = Art(achievement.id),
                   .at = {0, 2},
                   .color = isEarned ? palette::white : palette::white.WithAlpha(0.45f)});
  if (isEarned) {
    AddImage(badge, {.name = name + ".earned", .picture = Art("earned"), .at = {0, -64}});
  } else {
    // Progress below 0 would give a negative count, so it is raised to 0. Values from 1 up took
    // the other branch.
    AddProgress(badge, name, std::max(progress, 0.f), goal);
  }

  const Localization& texts = wall.GetScene().GetEngine().localization;
  AddLabel(face, {.name = name + ".text",
                  .text = texts.Text("Achievement " + achievement.id, goal),
                  .at = {0, -84},
                  .box = {190, 62},
                  .style = {.size = 26}});
  return card.GetObject();
}

}  // namespace

void BuildAchievementsScreen(Object& overlay, const std::function<float(std::string_view)>& progressOf) {
  Engine& engine = overlay.GetScene().GetEngine();
  Object& page = AddProfilePage(overlay, "achievements", Localized(overlay, "Achievements"));
  // The list is shorter than the view by the heading's 130 and sits 65 lower, so the space is
  // freed at the top and the foot stays where it was.
  const Vec2 wallSize = engine.display.View().Size() - Vec2{0, headingHeight};
  ScrollList& wall = AddScrollList(page, {.name = "achievements.list", .at = {0, -headingHeight / 2}},
                                   {.size = wallSize, .margin = pitch.y / 2 + 12});
  int shown = 0;
  for (const Achievement& achievement : Achievement::ReadAll(engine.resources)) {
    const float progress = progressOf(achievement.id);
    // Skipped before the card is counted, so a hidden secret leaves no gap in the grid.
    if (achievement.isSecret && progress < 1) continue;
    Object& card = AddCard(wall.Content(), achievement, progress);
    // Columns run from -1 to 1 and rows go down: when shown is 4, the card sits in the middle of
    // the second row, at (0, -280).
    card.position = pitch * Vec2(shown % columns - columns / 2, -(shown / columns));
    // The count goes up here, once the position has been taken from it.
    PopIn(card, popStagger * static_cast<float>(shown++));
  }
  // With no card shown there is no first child to jump to.
  if (shown > 0) wall.JumpTo(*wall.Content().Children().front());
}

}  // namespace zib
