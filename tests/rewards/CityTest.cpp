/*
 * Plays the city and its pages in a running game: taps go in by widget name, and what is shown,
 * heard or saved is checked. Tests that enter the city do so through OpenCity, which starts from
 * the home and returns the Playtest, so that further steps can be chained to it. The walker test
 * with a path of its own stays out of the city and samples a walker that it adds to the current
 * scene.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "rewards/city/CityManager.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Playtest& OpenCity(Game& game) { return game.Wait(2).Tap("room.city").Wait(1); }

TEST(City, EveryScreenGoesBackToItWithoutTheRoomsReaction) {
  Game game;
  OpenCity(game);
  // The button's name and the page's name differ only for the casino, which opens the funfair.
  for (const auto& [building, page] : {std::pair{"dressing", "dressing"},
                                       {"makeUp", "makeUp"},
                                       {"market", "market"},
                                       {"missions", "missions"},
                                       {"travel", "travel"},
                                       {"casino", "funfair"},
                                       {"album", "album"},
                                       {"photo", "photo"}}) {
    game.Tap(fmt::format("city.{}", building)).Wait(1);
    EXPECT_FALSE(game.Shows("city")) << building;
    EXPECT_TRUE(game.Shows(page)) << building;
    // Reading the events also empties them, so the check below hears only the way back.
    game.Events("sound");
    game.Tap(fmt::format("{}.back", page)).Wait(1);
    EXPECT_TRUE(game.CanReach("city.back")) << building;
    EXPECT_THAT(game.Events("sound"), Not(Contains(HasSubstr("Voice/room")))) << building;
  }
  // The dressing page opened from the shop goes back to the room, not to the city. The sounds
  // checked next cover this whole way, on which the room is entered twice.
  game.Tap("city.back")
      .Wait(1)
      .Tap("room.shop")
      .Wait(1)
      .Tap("shop.dressing")
      .Wait(1)
      .Tap("dressing.back")
      .Wait(1);
  EXPECT_THAT(game.Events("sound"), Contains(HasSubstr("Voice/room")));
  EXPECT_TRUE(game.CanReach("room.city"));
}

TEST(City, ThePlayerComesBackToItAfterALevelUp) {
  // The bar starts so high that leaving the trip with its waiting bonus lifts Level to 2.
  Game game({{"Travel_Like_Bonus", 1}, {"BarLevel", 145}});
  OpenCity(game).Tap("city.travel").Wait(1).Tap("likes.ok").Wait(1).Tap("travel.back").Wait(12);
  ASSERT_EQ(game.Int("Level"), 2);
  game.Tap("bonus.ok").Wait(1).Tap("levels.back").Wait(1).Tap("city.back").Wait(1);
  EXPECT_TRUE(game.CanReach("room.city"));
}

TEST(City, ItsButtonAtHomeShowsOneDotForATripOrAPrizeWaiting) {
  // A key at 0 calls for the dot, and both keys share one: two zeros still give 1, and only 1 and
  // 1 give none.
  for (const auto& [tripCount, spinCount, dots] : {std::tuple{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}}) {
    Game game({{"TravelCount", tripCount}, {"WheelCount", spinCount}, {"Achievement_Notifs", 1}});
    const std::vector<Playtest::Text> texts = game.Wait(1).Texts();
    // Counted by name, since Shows could not tell one badge from two.
    EXPECT_EQ(std::ranges::count(texts, "room.city.badge", &Playtest::Text::name), dots)
        << tripCount << " trips, " << spinCount << " spins";
  }
}

TEST(City, TheMapPansAndZoomsWithoutShowingItsEdges) {
  Game game;
  OpenCity(game);
  const Object& map = game.Find<CityManager>().Map();
  const auto push = [&] { game.Press("city.market").Slide(Vec2{700, 100}, 0.2).Release().Wait(2); };
  push();
  EXPECT_EQ(map.position, Vec2(200, 260));

  game.Press("city.zoom").Slide(Vec2{719, 1230}, 0.2).Release();
  EXPECT_FLOAT_EQ(map.scale.x, 1.8f);
  game.Press(Vec2{100, 1100}).Slide(Vec2{700, 200}, 0.2).Release().Wait(2);
  EXPECT_GT(map.position.x, 600);
  game.Press("city.zoom").Slide(Vec2{0, 1230}, 0.2).Release();
  // Zooming out has to pull the map back in. The x above 600 was reached at scale 1.8; at the
  // smaller scale the limit is again the 200, 260 of the first drag.
  EXPECT_EQ(map.position, Vec2(200, 260));
}

TEST(City, ItsWalkersAreDrawnOnceAndKeepWalking) {
  Game game;
  OpenCity(game);
  const Object& walker = game.Find<NPCManager>().GetObject();
  // Taken before the city is left, so that walkers added again on the return would raise the
  // count.
  const std::size_t count = walker.Parent()->Children().size();
  game.Tap("city.back").Wait(1).Tap("room.city");
  const Vec2 before = walker.position;
  game.Wait(2);
  EXPECT_NE(walker.position, before);
  EXPECT_EQ(walker.Parent()->Children().size(), count);
}

TEST(City, AWalkerGoesToAndFroOrRoundAndFacesItsWay) {
  for (const bool loop : {false, true}) {
    Game game;
    Scene& scene = game.GetEngine().CurrentScene();
    Object& walker = scene.Root().AddChild();
    const WalkingPath path{{{0, 0}, {0, 50}, {50, 50}}, loop, 100, 0.1f, 0.1f};
    walker.Add<NPCManager>(path, *scene.Instantiate("City/8/Tumbit", walker)->Get<ClipPlayer>());
    std::vector<std::string> ways;
    // A sample without movement is skipped and a way is noted only when it changes, so the loop
    // runs until five ways have followed one another.
    for (Vec2 last{0}; ways.size() < 5; last = walker.position) {
      game.Wait(0.05);
      if (walker.position == last) continue;
      std::string way = walker.Find("figure")->scale.x < 0 ? "mirrored " : "";
      for (const auto& view : walker.Find("views")->Children()) way += view->IsActive() ? view->name : "";
      if (ways.empty() || ways.back() != way) ways.push_back(way);
    }
    if (!loop) {
      // From 0,0 to 0,50 the walker shows its Back, on to 50,50 its Side; returning it shows the
      // mirrored Side and the Front, and then sets out again.
      EXPECT_THAT(ways, ElementsAre("Back", "Side", "mirrored Side", "Front", "Back"));
    } else {
      // Going between 0,0 and 0,50 keeps x at 0. It is read once, after the fifth way.
      EXPECT_EQ(walker.position.x, 0) << "the last point is skipped";
    }
  }
}

TEST(City, ItsHintsLeadToTheTripOnce) {
  Game game({{"TutoCity", 0}, {"TutoCityMenu", 0}});
  EXPECT_TRUE(game.Wait(1).Shows("hint.city"));
  EXPECT_TRUE(OpenCity(game).Wait(4).Shows("hint.travel"));
  // The wait of 5 seconds is longer than the 4 after which the hint came the first time.
  EXPECT_FALSE(game.Tap("city.travel").Wait(1).Tap("travel.back").Wait(5).Shows("hint.travel"));
  EXPECT_FALSE(game.Relaunch(0).Wait(1).Shows("hint.city"));
}

}  // namespace
}  // namespace zib
