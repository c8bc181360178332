/*
 * Plays trips, their waiting time and the likes they bring. The saved keys set the scene, and
 * Relaunch and Background take the seconds spent away, so hours pass without waiting. OpenTrip
 * leads from the home to the trip screen, where prices, timers and notices are read; the outcome
 * is read from the keys. LikeDraw is also tried on its own, without a game.
 */
#include "rewards/city/TravelManager.h"
#include "support/Game.h"

namespace zib {
namespace {

constexpr int hour = 3600;
constexpr int most = std::numeric_limits<int>::max();

Playtest& OpenTrip(Game& game) { return game.Wait(2).Tap("room.city").Wait(1).Tap("city.travel").Wait(1); }

TEST(Travel, EachTripCostsOneMoreAndIsRefusedWhenDiamondsAreShort) {
  Game game({{"Diamonds", 2}});
  // The first trip is free and leaves 2 diamonds, the second costs 1 and leaves 1, so the third,
  // dearer by one more, is refused.
  for (const auto& [price, left] : {std::pair{"Free", 2}, {"1", 1}}) {
    EXPECT_EQ(OpenTrip(game).TextOf("travel.price"), price);
    EXPECT_EQ(game.Shows("travel.timer"), price != std::string_view("Free")) << "no wait for a free trip";
    EXPECT_FALSE(game.Shows("travel.noDiamonds"));
    EXPECT_TRUE(game.Find<TravelManager>().Travel());
    EXPECT_EQ(game.Relaunch(60).Int("Diamonds"), left);
  }
  EXPECT_TRUE(OpenTrip(game).Tap("travel.go").Wait(1).Shows("travel.noDiamonds"));
  EXPECT_EQ(game.Int("Diamonds"), 1);
  EXPECT_EQ(game.Int("traveler"), 2);
}

TEST(Travel, TheTimeAwayIsSavedAtOnceAndTheOpenScreenFollowsTheResetAndTheNetwork) {
  Game game({{"TravelCount", 9}});
  game.Relaunch(2 * hour).Relaunch(2 * hour);
  // Two absences of 2 hours leave 1 of the 5 hours. Had the first not been saved, the second would
  // start from the full time again. The tolerance covers the seconds played.
  EXPECT_NEAR(game.Int("Travel_Timer"), hour, 3);

  game.outside.hasNetwork = false;
  // Getting to the screen takes a few seconds off the hour, so anything from 00:59:50 to 00:59:59
  // passes.
  EXPECT_THAT(OpenTrip(game).TextOf("travel.timer"), testing::StartsWith("00:59:5"));
  EXPECT_TRUE(game.Shows("travel.noInternet"));
  game.outside.hasNetwork = true;
  // The last hour runs out with the screen open, so price and notices must change without it being
  // entered again.
  EXPECT_EQ(game.Background(hour).Wait(0.5).TextOf("travel.price"), "Free");
  EXPECT_FALSE(game.Shows("travel.noDiamonds"));
  EXPECT_FALSE(game.Shows("travel.noInternet"));
  EXPECT_EQ(game.Int("Travel_Timer"), 5 * hour);
  EXPECT_TRUE(game.Tap("travel.back").Wait(1).Shows("city.travel.badge"));
}

TEST(Travel, LikesComeBackOnANewDayAndTheCountSaturates) {
  // The second row starts 5 below the largest int, so the gain has to stop there; the bonus then
  // holds what was really added, at most 5.
  for (const auto& [had, given] : {std::pair{7, 30}, {most - 5, most}}) {
    Game game({{"Travel_Like_Get", had}, {"Travel_Like_Give", given}});
    EXPECT_EQ(game.Background(hour).Int("Travel_Like_Get"), had);
    EXPECT_GT(game.Background(24 * hour).Int("Travel_Like_Get"), had);
    EXPECT_EQ(game.Int("Travel_Like_Bonus"), game.Int("Travel_Like_Get") - had);
    EXPECT_EQ(game.Int("Travel_Like_Give"), 0);
  }
}

TEST(Travel, NoTimeAwayBringsNoLikesAndAClockSetBackTakesNone) {
  Random random(1);
  // The gain depends on chance, so a single draw could miss a negative one.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(LikeDraw{}.Gain(random), 0);
    EXPECT_GE((LikeDraw{.away = -8, .given = -3, .boost = -1}.Gain(random)), 0);
  }
}

TEST(Travel, NewLikesAreAnnouncedOncePaidOnLeavingAndReported) {
  Game game({{"Travel_Like_Get", 20}, {"Travel_Like_Bonus", 12}});
  EXPECT_EQ(OpenTrip(game).TextOf("likes.gained"), "+12");
  // Taken before the trip is left, as leaving it is what pays the points.
  const int points = game.Int("BarLevel");
  game.Tap("likes.ok").Wait(1).Tap("travel.back").Wait(1).Tap("city.travel").Wait(1);
  EXPECT_FALSE(game.Shows("likes"));
  EXPECT_EQ(game.Int("BarLevel"), points + 10);
  EXPECT_THAT(game.Tap("travel.leaderboard").Wait(2).Prefs().String("Profile_leaderboard_tumbit_like"), "20");
}

TEST(Travel, FiftyLikesAndFiveTripsCompleteTheirMissions) {
  Game game({{"Travel_Like_Get", 50}});
  EXPECT_FALSE(OpenTrip(game).CanReach("travel.back"));
  EXPECT_EQ(game.Tap("travel.claim").Int("Mission13"), 1);
  // With four trips counted nothing is due yet and the way back is free; the call to Travel makes
  // the fifth.
  game.Relaunch(0, {{"traveler", 4}});
  EXPECT_TRUE(OpenTrip(game).CanReach("travel.back"));
  EXPECT_TRUE(game.Find<TravelManager>().Travel());
  EXPECT_EQ(game.Relaunch(0).Int("Mission12"), 1);
}

}  // namespace
}  // namespace zib
