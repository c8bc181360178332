/*
 * Plays the race through swipes and checks steering, traffic, crashes and the score. For the bot,
 * Dodge builds an Outlook from the live cars and the player, asks it for the best first move and
 * sends that as one swipe; the plan is made anew each time, so nothing is carried from one move to
 * the next. Other tests put cars from the track's pool at a distance from wherever the player is
 * at that moment. Tests that need an empty road drive with DriveAlone, which keeps hiding the
 * traffic.
 */
#include "minigames/Journey.h"
#include "minigames/race/RacePlayerController.h"
#include "minigames/race/RaceTrack.h"

namespace zib {
namespace {

RacePlayerController& Player(Game& game) { return game.Find<RacePlayerController>(); }
Vec3 PlayerAt(Game& game) { return TransformOf(Player(game)).position; }
bool HasCrashed(Game& game) { return game.Find<RaceManager>().State() == GameState::GameOver; }

// In pixels to the right and down.
void Swipe(Game& game, Vec2 way) {
  constexpr Vec2 start{360, 900};
  game.Press(start).Move(start + way).Release();
}

// The traffic as a driver would judge it: where each car will be, seen from the player's.
class Outlook {
 public:
  // A swipe and the slide that follows it.
  static constexpr float moveTime = 0.4f;
  static constexpr int movesAhead = 6;
  // Half the width and length allowed for the player's own car. It is added to the half size of
  // each other car, so that Risk can treat the player as a point.
  static constexpr Vec2 ownReach{1.5f, 4.5f};

  // A snapshot that does not follow the game, so each decision needs a new one. The lane is
  // rounded because BestSide looks for it among the lanes by equality.
  explicit Outlook(Game& game) : lane(std::nearbyint(PlayerAt(game).x)) {
    const Vec3 player = PlayerAt(game);
    for (const auto& car : game.Find<RaceTrack>().parts.cars) {
      if (!car->IsLive()) continue;
      const Collider3DDef& body = car->rigid.def;
      Bounds3D box;
      box.Include({body.center - body.size / 2.f, body.center + body.size / 2.f},
                  TransformOf(*car).ToWorld());
      // A car in a turn crosses one lane width in the turn's duration, which gives its sideways
      // speed.
      const float drift = car->Turn() ? car->Turn()->side * lanes::width / car->Turn()->duration : 0;
      // Sideways the position is that on the road, but lengthwise it is counted from the player: a
      // car at 30 before a player at 60 has a velocity of -30 and comes nearer.
      cars.push_back({{box.Center().x, box.Center().z - player.z},
                      {drift, car->rigid.velocity.z - Player(game).CurrentSpeed()},
                      Vec2{box.Size().x, box.Size().z} / 2.f + ownReach});
    }
  }

  // -1, 0 or 1: the first move of the way that runs the least risk, with few swipes and near the middle.
  float BestSide() const {
    // Worked out backwards from the last move: riskFrom[x] is the least total risk of driving on
    // from lane x, from the current move to the end.
    std::map<float, float> riskFrom;
    float best = 0;
    for (int move = movesAhead - 1; move >= 0; --move) {
      // A copy, since riskFrom is overwritten lane by lane while the values of the following move
      // are still being read. Before the last move it is empty, and a missing lane reads as 0.
      std::map<float, float> later = riskFrom;
      for (const float x : lanes::all) {
        const auto total = [&](float side) { return Risk(x, side, move) + later[x + side * lanes::width]; };
        // On a tie min takes the first, so staying must be listed first to spare a needless swipe.
        const float side = std::ranges::min({0.f, -1.f, 1.f}, {}, total);
        riskFrom[x] = total(side);
        // Overwritten at each move down to number 0, so the choice for the first move is what
        // remains.
        if (x == lane) best = side;
      }
    }
    return best;
  }

 private:
  struct Car {
    Vec2 at, velocity, reach;
  };

  float Risk(float x, float side, int move) const {
    if (std::abs(x + side * lanes::width) > lanes::outermost) return std::numeric_limits<float>::infinity();
    // A swipe costs 1 as the first move and 1.5 as the sixth, so an early one is preferred.
    // Starting a move from x = 8 adds 0.64, which draws the car to the middle.
    float risk = std::abs(side) * (1 + 0.1f * static_cast<float>(move)) + 0.08f * std::abs(x);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
      const float time = (static_cast<float>(move) + share) * moveTime;
      // The first quarter of a move is still spent in the old lane, then the slide is even: a
      // third of the way at share 0.5, all of it at 1.
      const float then = x + side * lanes::width * (share - 0.25f) / 0.75f;
      for (const Car& car : cars) {
        if (std::abs(car.at.y + car.velocity.y * time) > car.reach.y) continue;
        const float room = std::abs(car.at.x + car.velocity.x * time - then) - car.reach.x;
        // Contact costs 200, a gap below 1 costs up to 3, and a wider one nothing. During a slide
        // a gap below 0.4 already counts as contact. Dividing by the time puts near dangers first:
        // contact costs 2000 at 0.1 s but only about 83 at 2.4 s.
        risk += (room < (side == 0 ? 0 : 0.4f) ? 200 : 3 * Clamp01(1 - room)) / time;
      }
    }
    return risk;
  }

  float lane;
  std::vector<Car> cars;
};

void Dodge(Game& game) {
  // The plan starts from a lane, so it waits until the last turn is over.
  if (Player(game).Turn() || HasCrashed(game)) return;
  if (const float side = Outlook(game).BestSide(); side != 0) Swipe(game, {side * 120, 0});
}

// By a restart, so that nothing but the race draws from the seed.
void StartSeeded(Game& game, int seed) {
  game.Load("Game_Race").Find<LoaderGame>().Restart();
  game.GetEngine().random = Random(seed);
  game.Wait(0.1);
}

void HoldTheLane(Game& /*game*/) {}

// Takes the traffic off the road, for as long as it runs.
void DriveAlone(Game& game, double seconds) {
  // Each half second ends with the hiding, the last one too. Other durations are rounded up to the
  // next half second.
  for (; seconds > 0; seconds -= 0.5) {
    game.Wait(0.5);
    for (const auto& car : game.Find<RaceTrack>().parts.cars) car->GetObject().Hide();
  }
}

CarController& PutCar(Game& game, int number, Vec3 fromPlayer, float speed, bool isReverse = false) {
  CarController& car = *game.Find<RaceTrack>().parts.cars.at(number);
  car.SetOff(PlayerAt(game) + fromPlayer, speed, 1, isReverse);
  return car;
}

TEST(Race, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Race", .playWell = Dodge, .playBadly = HoldTheLane, .points = 30});
}

// Now and then the traffic boxes even this bot in, so a change of the tuning may call for other seeds.
TEST(Race, ABotDrivesForTwoMinutesAmongTheSameObjects) {
  for (const int seed : {2, 3, 4}) {
    Game game;
    StartSeeded(game, seed);
    // At a moment when no gain floats on the screen.
    const auto count = [&] {
      // The least of eight samples over four seconds leaves out what exists only for a moment.
      int least = game.ObjectCount();
      for (int i = 0; i < 8; ++i) {
        DriveAlone(game, 0.5);
        least = std::min(least, game.ObjectCount());
      }
      return least;
    };
    Swipe(game, {120, 0});
    const int objects = count();
    const LoaderGame& frame = game.Find<LoaderGame>();
    // A crash ends the play as well, so that the check below can name the seed and the score.
    ASSERT_TRUE(PlayUntil(game, Dodge, [&] { return frame.CurrentScore() >= 120 || HasCrashed(game); }));
    ASSERT_TRUE(PlayUntil(game, Dodge, [&] { return frame.CurrentScore() >= 250 || HasCrashed(game); }));
    ASSERT_FALSE(HasCrashed(game)) << "seed " << seed << " at " << frame.CurrentScore();
    EXPECT_GT(frame.CurrentCoins(), 5);
    EXPECT_EQ(count(), objects);
  }
}

TEST(Race, SwipesSteerFromLaneToLaneAndBoost) {
  Game game;
  game.Load("Game_Race");
  DriveAlone(game, 3);
  struct Case {
    Vec2 swipe;
    float x, speed;
    // The nose turns during a lane change, except when the car leaves an outer lane.
    bool tilts = false;
  };
  // The steps build on each other, so their order matters: each starts in the lane where the one
  // before ended. The first swipe is too short to steer, the third is long but still moves one
  // lane only, and the fourth pushes against the edge.
  for (const Case& step : {Case{{20, 40}, 0, 60},
                           {{-70, 0}, -4, 60, true},
                           {{-300, 30}, -8, 60, true},
                           {{-100, 0}, -8, 60},
                           {{0, -200}, -8, 65},
                           {{100, 200}, -4, 65}}) {
    Swipe(game, step.swipe);
    EXPECT_EQ(TransformOf(Player(game)).rotation.y != 0, step.tilts) << step.swipe.x;
    // A second swipe in mid-turn must change neither the lane nor the speed, which are checked
    // below as if it had not been made.
    if (Player(game).Turn()) Swipe(game, {200, -200});
    DriveAlone(game, 0.5);
    EXPECT_EQ(PlayerAt(game).x, step.x);
    EXPECT_EQ(TransformOf(Player(game)).rotation, Vec3{0});
    EXPECT_NEAR(Player(game).CurrentSpeed(), step.speed, 0.6f);
    DriveAlone(game, 1.5);
    EXPECT_FALSE(Player(game).IsBoosting());
  }
}

TEST(Race, TrafficPullsOutOnlyWhereThereIsRoom) {
  struct Case {
    float x;
    std::vector<Vec2> others;
    float side;
    bool isReverse = false;
  };
  // Each car in others is placed relative to the first one: {8, 12} is 12 ahead of it in the lane
  // at 8, and {4, -9} is 9 behind in the next lane, which is enough to keep it from pulling out.
  // In the last row the car drives the other way and stays in its lane.
  for (const Case& traffic : {Case{8, {{8, 12}}, -1},
                              {-8, {{-8, 12}}, 1},
                              {4, {{4, 12}, {0, 0}}, 1},
                              {4, {{4, 12}, {0, 0}, {8, 0}}, 0},
                              {8, {{8, 12}, {4, -9}}, 0},
                              {8, {{8, 25}}, 0},
                              {8, {{8, 12}, {8, -14}}, 0, true}}) {
    Game game;
    game.Load("Game_Race");
    const CarController& car = PutCar(game, 0, {traffic.x, 0, 80}, 1, traffic.isReverse);
    for (int number = 1; const Vec2 other : traffic.others)
      PutCar(game, number++, {other.x, 0, 80 + other.y}, 1);
    game.Wait(0.1);
    EXPECT_EQ(car.Turn() ? car.Turn()->side : 0, traffic.side)
        << traffic.x << " among " << traffic.others.size();
  }
}

TEST(Race, AWreckComesBackFromThePoolAsGoodAsNew) {
  Game game;
  game.Load("Game_Race");
  // They start 10 apart and close in at 60 a second, so they meet well within the half second.
  CarController& car = PutCar(game, 0, {8, 0, 130}, 30, true);
  const CarController& other = PutCar(game, 1, {7.5f, 0, 120}, 30);
  game.Wait(0.5);
  ASSERT_TRUE(car.IsWrecked() && other.IsWrecked());
  car.GetObject().Hide();

  // The same number gives the same car, so the reference above still fits. It now drives in the
  // far lane, away from the other wreck.
  const Vec3 start = TransformOf(PutCar(game, 0, {-8, 0, 30}, 30)).position;
  game.Wait(1);
  EXPECT_LT(glm::distance(TransformOf(car).position, start + axis::forward * 30.f), 1);
  EXPECT_EQ(TransformOf(car).rotation, Vec3{0});
}

TEST(Race, ACrashTumblesStopsTheScoreAndLeadsToTheOffer) {
  Game game;
  game.Load("Game_Race");
  DriveAlone(game, 3);
  // At 30 towards a player doing about 60, the gap of 10 is gone after some 0.11 s.
  PutCar(game, 0, {0, 0, 10}, 30, true);
  game.Wait(0.2);
  ASSERT_TRUE(HasCrashed(game));
  const int score = game.Find<LoaderGame>().CurrentScore();
  EXPECT_FALSE(game.Find<AudioSource>().IsPlaying());

  float leastUpright = 1;
  for (int i = 0; i < 17; ++i) {
    game.Wait(0.1);
    // The height of the car's own up axis: 1 when it stands upright, below 0 once it has rolled
    // onto its roof.
    leastUpright = std::min(leastUpright, TransformOf(Player(game)).ToWorld()[1].y);
  }
  EXPECT_LT(leastUpright, 0);
  EXPECT_TRUE(game.Find<LoaderGame>().IsPlaying());
  EXPECT_TRUE(game.Wait(0.8).CanReach("continue.video"));
  EXPECT_EQ(game.Find<LoaderGame>().CurrentScore(), score);
}

}  // namespace
}  // namespace zib
