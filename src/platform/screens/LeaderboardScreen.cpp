/*
 * Builds a profile page with a podium, where a score's index in the span is its rank and picks its
 * step. The scores are taken in the order given, without sorting, so the caller must pass the best
 * first. A step with a score gets a cup from AddWinner(), and one without gets a vacant mark. The
 * span is read only during the build.
 */
#include "platform/screens/LeaderboardScreen.h"

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Particles.h"
#include "platform/screens/ProfilePage.h"

namespace zib {
namespace {

struct Place {
  std::string_view cup;
  // The middle of its step's top.
  Vec2 top;
};

// Indexed by rank from 0, so the order must stay gold, silver, bronze.
constexpr std::array<Place, podiumPlaces> places{
    {{"gold", {0, -150}}, {"silver", {-218, -230}}, {"bronze", {218, -280}}}};
constexpr float popStagger = 0.15f;

std::string Art(std::string_view name) { return fmt::format("Atlas/Leaderboard/{}", name); }

void AddEmblem(Object& page, std::string_view id) {
  Object& emblem = page.AddChild({.at = {0, 330}});
  AddImage(emblem, {.picture = Art("emblem")});
  AddImage(emblem, {.picture = Art(id), .at = {0, 4}});
  PopIn(emblem);
}

void AddWinner(Object& page, std::size_t rank, std::int64_t score) {
  const Place& place = places[rank];
  const std::string name = fmt::format("leaderboard.place{}", rank + 1);
  // The button is centred 100 above the step and the cup 100 below the button's centre, which
  // brings the cup back to the step's top: for gold, -150 + 100 - 100 = -150.
  Button& button =
      AddButton(page, {.name = name, .at = place.top + Vec2{0, 100}, .size = Vec2{190}, .tone = {}});
  Object& cup = AddImage(button.Face(), {.picture = Art(place.cup), .at = {0, -100}}).GetObject();
  cup.scale = Vec2{rank == 0 ? 1 : 0.78f};
  button.clicked.Connect([&cup] { Wobble(cup); });
  // The emblem pops without delay, then gold at 0.15, silver at 0.3 and bronze at 0.45.
  PopIn(button.GetObject(), popStagger * static_cast<float>(rank + 1));
  // Added to the page and not to the button, so the score does not move when the cup wobbles.
  AddLabel(page, {.name = name + ".score",
                  .text = std::to_string(score),
                  .at = place.top - Vec2{0, 84},
                  .box = {150, 64},
                  .style = {.size = 54}});
}

}  // namespace

void BuildLeaderboardScreen(Object& overlay, std::string_view id, std::span<const std::int64_t> scores) {
  Object& page = AddProfilePage(overlay, "leaderboard", Localized(overlay, id));
  Object& rays = AddImage(page, {.picture = "Background/LevelUp/rays", .size = Vec2{900}}).GetObject();
  rays.Add<ClipPlayer>("Levels", "Turn").Play();
  AddEmblem(page, id);
  AddImage(page, {.picture = Art("podium")});
  // Counts steps and not scores: two scores leave bronze vacant, and a fourth is ignored.
  for (std::size_t rank = 0; rank < podiumPlaces; ++rank) {
    if (rank < scores.size()) {
      AddWinner(page, rank, scores[rank]);
    } else {
      AddImage(page, {.picture = Art("vacant"), .at = places[rank].top});
    }
  }
  AddLabel(AddPanel(page, {0, -545}, {600, 110}),
           {.name = "leaderboard.text",
            .text = Localized(page, scores.empty() ? "No score yet" : "Your best scores"),
            .at = {0, 3},
            .box = {540, 80}});
  if (!scores.empty()) page.AddChild().Add<Particles>("Confetti").Play();
}

}  // namespace zib
