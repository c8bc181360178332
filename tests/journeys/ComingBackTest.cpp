// A player who comes back every day for a fortnight, for the gifts, the fair, the trips and the missions.
#include <fmt/core.h>

#include <set>

#include "journeys/FunfairPlay.h"
#include "rewards/city/TravelManager.h"
#include "rewards/daily/BonusManager.h"
#include "rewards/funfair/ChallengeManager.h"
#include "rewards/funfair/Wheel.h"
#include "wardrobe/Custom.h"

namespace zib {
namespace {

using State = ChallengeManager::State;

constexpr double day = 24 * 3600;
constexpr int visits = 12;
// After the ninth day the calendar is used up, until a return after more than three days.
constexpr int longAbsence = 10;
constexpr int lastSticker = 12;

// Coins and diamonds are compared together, so a gain in one can't hide an unexpected change in
// the other.
struct Wealth {
  int coins = 0;
  int diamonds = 0;

  bool operator==(const Wealth&) const = default;
  Wealth operator+(Wealth gain) const { return {coins + gain.coins, diamonds + gain.diamonds}; }
  // GoogleTest finds this by argument lookup and uses it to print the amounts when a comparison
  // fails.
  friend void PrintTo(Wealth wealth, std::ostream* out) {
    *out << wealth.coins << " coins and " << wealth.diamonds << " diamonds";
  }
};

Wealth DiamondsOf(int diamonds) { return {.diamonds = diamonds}; }

// Holds one game that goes on through all the visits, with the counts that the end of the test
// compares with the game's own. The steps build on each other: most begin in the living room, and
// Settle brings the player back there.
class ComingBack : public testing::Test {
 protected:
  // Far from the next level, so that no level-up comes between, a few likes short of fifty, and one sticker
  // short of the first album.
  static Playtest::Keys Player() {
    Playtest::Keys keys{{"Level", 30},
                        {"BarLevel", 0},
                        {"Bonus", 0},
                        {"Travel_Like_Get", 45},
                        {"Album1_Notifs_Sticker12", 1}};
    // Stops short of the last sticker, which keeps its 1 from above and is the one still waiting
    // to be placed.
    for (int sticker = 1; sticker < lastSticker; ++sticker)
      keys.emplace(fmt::format("Album1_Notifs_Sticker{}", sticker), 2);
    return keys;
  }

  Wealth Owned() { return {game.Int("Coins"), game.Int("Diamonds")}; }

  // The calendar's days in turn, then none, and after the long absence its last day but one, twice.
  static std::optional<std::size_t> GiftOfVisit(int visit) {
    // Visits 0 to 8 get the days 0 to 8, visit 9 gets none, and visits 10 and 11 both get day 7.
    constexpr int calendarDays = 9;
    if (visit < calendarDays) return visit;
    if (visit < longAbsence) return std::nullopt;
    return calendarDays - 2;
  }

  void Arrive(int visit) {
    // Taken before the game comes back, because the gift is paid on arrival and not when its panel
    // is closed.
    const Wealth before = Owned();
    // An hour more than three days, so that the absence is clearly past the limit.
    const double away = visit == longAbsence ? 3 * day + 3600 : day;
    (visit % 2 == 0 ? game.Relaunch(away) : game.Background(away)).Wait(3);
    const std::optional<std::size_t> index = GiftOfVisit(visit);
    // A failed ASSERT leaves only this method, so the test wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop there as well.
    ASSERT_EQ(game.Shows("daily"), index.has_value());
    if (!index) return;
    const DailyGift gift = game.Find<BonusManager>().gifts.at(*index);
    // Gifts pay double what their entry says, and the video pays that same sum once more.
    const Wealth paid{2 * gift.coins, 2 * gift.diamonds};
    EXPECT_EQ(Owned(), before + paid);
    EXPECT_EQ(game.CanReach("daily.video"), *index != BonusManager::skinDay);
    // Again by video on a diamond day, and on a coin day after a minute in the background.
    if (visit == 2 || visit == 3) {
      if (visit == 3) game.Background(60).Wait(1);
      game.Tap("daily.video").Wait(videoTime);
      EXPECT_EQ(Owned(), before + paid + paid);
      EXPECT_FALSE(game.CanReach("daily.video"));
    }
    game.Tap("daily.ok").Wait(1);
    if (*index == BonusManager::skinDay) TakeSkin();
  }

  void TakeSkin() {
    // Read before the skin is taken, to know which key has to change.
    const int skin = game.Find<BonusManager>().GiftSkin();
    ASSERT_TRUE(game.Shows("day7"));
    game.Tap("day7.take").Wait(1);
    EXPECT_EQ(game.Int(fmt::format("Character_Custom_Skins{}", skin)), 1);
    EXPECT_EQ(game.Int("Character_Custom_SkinsInit"), skin);
    game.Tap("dressing.back").Wait(1);
  }

  // It must never hide under another panel's way out, nor keep its own out of reach.
  void TakeDiamondGift() {
    // Returns quietly when there is no gift, so it can be called after any step. The first gift is
    // taken by video for 2 diamonds, and later ones are just closed.
    if (!game.Shows("gift")) return;
    ASSERT_TRUE(game.CanReach("gift.close"));
    const Wealth before = Owned();
    if (diamondGifts++ == 0) {
      game.Tap("gift.video").Wait(videoTime);
      EXPECT_EQ(Owned(), before + DiamondsOf(2));
    } else {
      game.Tap("gift.close").Wait(1);
    }
    EXPECT_FALSE(game.Shows("gift"));
  }

  void SpinTheWheel(int visit) {
    EnterFunfair(game);
    if (game.CanReach("funfair.wheel")) game.Tap("funfair.wheel").Wait(1);
    ASSERT_TRUE(game.CanReach("wheel.spin"));
    // The free spins, and on one day one more by video.
    for (bool isFree = true; isFree || (visit == 5 && spins < 9);) {
      const std::array before{game.Int("Diamonds"), game.Int("Coins"), game.Int("PotionEnergy"),
                              game.Int("Stickers_Won")};
      const std::string stop = SpinByTouch(game);
      ++spins;
      const std::vector<WheelSegment>& segments = game.Find<Wheel>().Segments();
      const WheelSegment& segment = *std::ranges::find(segments, stop, &WheelSegment::name);
      // Follows the order of the values read before the spin: diamonds, coins, energy, stickers.
      // Coins and diamonds pay double the segment's amount, the other two just the amount.
      std::array expected = before;
      switch (segment.prize) {
        case WheelSegment::Prize::Diamonds: expected[0] += 2 * segment.amount; break;
        case WheelSegment::Prize::Coins: expected[1] += 2 * segment.amount; break;
        case WheelSegment::Prize::PotionEnergy: expected[2] += segment.amount; break;
        case WheelSegment::Prize::Stickers: expected[3] += segment.amount; break;
        case WheelSegment::Prize::Replay:
        case WheelSegment::Prize::Nothing: break;
      }
      // The parentheses keep the macro from splitting the braced list at its commas.
      EXPECT_EQ((std::array{game.Int("Diamonds"), game.Int("Coins"), game.Int("PotionEnergy"),
                            game.Int("Stickers_Won")}),
                expected)
          << stop;
      isFree = segment.prize == WheelSegment::Prize::Replay;
      EXPECT_EQ(game.CanReach("wheel.spin"), isFree) << stop;
    }
    EXPECT_EQ(game.Int("wheelOfFortune"), spins);
    game.Tap("funfair.back").Wait(1);
  }

  // Plays the running challenge to exactly its target, or to one point less. A lost one keeps
  // running with a different game, so its scene is remembered for the next visit; a win clears
  // that memory.
  void PlayTheChallenge(bool isWon) {
    EnterFunfair(game);
    if (game.CanReach("funfair.challenge")) game.Tap("funfair.challenge").Wait(1);
    const ChallengeManager& challenge = game.Find<ChallengeManager>();
    ASSERT_EQ(challenge.GetState(), State::Running);
    const std::string played = challenge.Game().scene;
    EXPECT_NE(played, lostGame) << "a lost challenge gives way to another game";
    // Target and reward are read from the panel now, since the game's own scene replaces it.
    const int target = std::stoi(game.TextOf("challenge.target"));
    const std::string reward = game.TextOf("challenge.reward");
    game.Tap("challenge.play").Wait(1);
    // When energy has run out, a video refills it and the game has to be started again.
    if (game.CanReach("games.energy")) game.Tap("games.energy").Wait(videoTime).Tap("challenge.play").Wait(1);
    ASSERT_EQ(game.GetEngine().CurrentScene().Name(), played);
    ScoreAndComeHome(game, isWon ? target : target - 1);

    EnterFunfair(game);
    if (!isWon) {
      lostGame = played;
      // Looked up afresh, because the scene has changed twice since the first lookup.
      EXPECT_EQ(game.Find<ChallengeManager>().GetState(), State::Running);
      game.Tap("funfair.back").Wait(1);
      return;
    }
    lostGame.clear();
    const Wealth before = Owned();
    game.Tap("challenge.collect").Wait(1);
    EXPECT_EQ(game.TextOf("challengeWon.reward"), reward);
    // The panel shows half of what is paid: a reward of 5 brings 10 diamonds.
    EXPECT_EQ(Owned(), before + DiamondsOf(2 * std::stoi(reward)));
    game.Tap("challengeWon.ok").Wait(1).Tap("funfair.back").Wait(1);
    ++wins;
  }

  void OpenTrip() {
    game.Wait(1).Tap("room.city").Wait(1).Tap("city.travel").Wait(1);
    // The panel about new likes comes up only on some visits and has to be closed before the trip
    // can be reached.
    if (game.Shows("likes")) game.Tap("likes.ok").Wait(1);
  }

  // The visit's own journey is played elsewhere; here the player likes the pet visited and comes home.
  void TakeTrip(std::string_view price) {
    // The price is either the word Free or a number of diamonds, which is taken when the trip
    // starts.
    EXPECT_EQ(game.TextOf("travel.price"), price);
    const Wealth before = Owned();
    game.Tap("travel.go").Wait(1);
    ASSERT_EQ(game.GetEngine().CurrentScene().Name(), visitScene);
    EXPECT_EQ(Owned(), before + DiamondsOf(price == "Free" ? 0 : -std::stoi(std::string(price))));
    ++trips;
    const int given = game.Int("Travel_Like_Give");
    game.Tap("visit.like").Wait(1).Tap("visit.home").Wait(1);
    EXPECT_EQ(game.Int("Travel_Like_Give"), given + 1);
    EXPECT_EQ(game.GetEngine().CurrentScene().Name(), "_Main");
  }

  void Travel(int visit) {
    OpenTrip();
    // Claiming leads to the panels of finished missions, and each of these leads away to the
    // wardrobe. So the player goes home and opens the trip again.
    if (game.CanReach("travel.claim")) {
      game.Tap("travel.claim").Wait(1);
      TakeMissionRewards();
      GoHome();
      OpenTrip();
    }
    TakeTrip("Free");
    // On the second visit a further trip follows on the same day, which is no longer free.
    if (visit != 1) return;
    OpenTrip();
    TakeTrip("1");
  }

  void FinishTheAlbum() {
    // Read before the drag, so that the 10 diamonds can be put down to the full album.
    const Wealth before = Owned();
    game.Wait(1).Tap("room.city").Wait(1).Tap("city.album").Wait(1);
    // Stickers won on the wheel may bring up the drawing screen first.
    if (game.CanReach("draw.back")) game.Tap("draw.back").Wait(1);
    game.Drag("album.waiting", fmt::format("album.slot{}", lastSticker)).Wait(0.6);
    EXPECT_EQ(Owned(), before + DiamondsOf(10));
    game.Wait(3);
  }

  // Each done panel leads to its item, which is then free.
  void TakeMissionRewards() {
    // Waits before each look, since a further panel may follow the last. The limit of three keeps
    // a panel that won't go away from holding the test forever.
    for (int panels = 0; panels < 3 && game.Wait(2).Shows("missionDone"); ++panels) {
      const std::string label = game.TextOf("missionDone.number");
      // Takes the last word of the label, as in 12 from "Mission 12". A label without a space is
      // read whole, because npos + 1 wraps round to 0.
      const int mission = std::stoi(label.substr(label.rfind(' ') + 1));
      EXPECT_EQ(game.Int(fmt::format("Mission{}", mission)), 1);
      missionsDone.insert(mission);
      game.Tap("missionDone.show").Wait(1).Tap("item.buy").Wait(1);
      const Catalogue& opened = *game.Find<Custom>().Opened();
      // The wardrobe must have opened at the very item that belongs to this mission.
      EXPECT_EQ(opened.items[opened.ItemOrder()].surprise, mission);
      EXPECT_TRUE(opened.IsOwned(opened.ItemOrder()));
      game.Tap("dressing.back").Wait(1);
    }
  }

  void GoHome() {
    constexpr std::array backs{"missions.back", "funfair.back", "travel.back", "album.back", "city.back"};
    // Takes the first way back that can be reached, one screen at a time, and gives up after four.
    // Standing in the living room already, it does nothing.
    for (int steps = 0; steps < 4 && !game.CanReach("room.city"); ++steps) {
      const auto* const back =
          std::ranges::find_if(backs, [this](const char* name) { return game.CanReach(name); });
      ASSERT_NE(back, backs.end());
      game.Tap(*back).Wait(1);
    }
    ASSERT_TRUE(game.CanReach("room.city"));
  }

  // Shows what the last step brought, and goes back to the living room.
  void Settle() {
    // The missions come first because their panels may cover the ways back. The diamond gift is
    // looked for once the player is home.
    TakeMissionRewards();
    GoHome();
    TakeDiamondGift();
  }

  Game game{Player()};
  std::set<int> missionsDone;
  // The scene of the last challenge lost, or empty after a win, which no real scene's name equals.
  std::string lostGame;
  int diamondGifts = 0;
  int spins = 0;
  int trips = 0;
  int wins = 0;
};

TEST_F(ComingBack, ForAFortnightOfGiftsSpinsChallengesTripsAndMissions) {
  for (int visit = 0; visit < visits; ++visit) {
    SCOPED_TRACE(fmt::format("visit {}", visit + 1));
    ASSERT_NO_FATAL_FAILURE(Arrive(visit));
    TakeDiamondGift();
    if (visit == 0) game.Tap("hidden.20").Wait(1);
    Settle();
    ASSERT_NO_FATAL_FAILURE(SpinTheWheel(visit));
    Settle();
    // Visits 1, 4, 7 and 10 are lost and the rest won, so each loss is followed by a win at the
    // other game.
    ASSERT_NO_FATAL_FAILURE(PlayTheChallenge(visit % 3 != 1));
    Settle();
    ASSERT_NO_FATAL_FAILURE(Travel(visit));
    Settle();
    // By now the calendar's last day has passed, and the album's prize can't be confused with a
    // daily gift.
    if (visit == 8) FinishTheAlbum();
    Settle();
  }
  // Other missions may be finished along the way, depending on what the wheel brings.
  EXPECT_THAT(missionsDone, testing::IsSupersetOf({1, 12, 13, 17, 20}));
  // One free trip for each of the 12 visits and the paid one make 13.
  EXPECT_EQ(game.Int("traveler"), trips);
  EXPECT_EQ(game.Int("challenger"), wins);
  EXPECT_GT(diamondGifts, 0);
}

TEST(Countdowns, RunOnWhileThePlayerIsAwayInAGame) {
  constexpr int start = 10'000;
  const std::vector<std::string> keys{"Wheel_Timer", "Challenge_Timer", "Travel_Timer", "Stickers_Timer"};
  Playtest::Keys saved{{"WheelCount", 1}};
  for (const std::string& key : keys) saved.emplace(key, start);
  Game game(saved);
  game.Wait(15).Load("Game_Memory");
  ScoreAndComeHome(game, 0);
  // About 15 seconds at home and one more around the game leave 9984. The slack of 2 covers the
  // changes of scene, and a timer that stood still or began again would be far outside it.
  for (const std::string& key : keys) EXPECT_NEAR(game.Int(key), start - 16, 2) << key;
}

}  // namespace
}  // namespace zib
