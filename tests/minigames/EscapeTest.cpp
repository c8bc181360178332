/*
 * Runs Escape with a bot that plans its jumps, and with scenes that are set up by hand. The bot
 * reads the pieces in use from the manager's pools, lets JumpPlanner work out where to jump, and
 * turns those distances into taps as the runner gets there. The other tests swap single pieces on
 * the first steps or move the runner directly, then watch for its death, the score, the sounds and
 * the offer to continue.
 */
#include <deque>

#include "minigames/Journey.h"
#include "minigames/JumpPlanner.h"
#include "minigames/escape/EscapePlayerController.h"
#include "minigames/escape/FireBallController.h"

namespace zib {
namespace {

// A tap counts the same wherever it lands, as long as it misses the buttons.
constexpr Vec2 anywhere{360, 900};

// Plans each stretch as it turns onto it, and then taps at the planned places and on the corner.
class Runner {
 public:
  void operator()(Game& game) {
    // The handle is empty at the first call and again when the manager of an earlier scene is
    // gone. The bot then starts over with a fresh state, and what it has met is forgotten too.
    if (!manager) *this = Runner(game.Find<EscapeManager>());
    const EscapePlayerController& player = *manager->playerController;
    if (player.IsDead()) return;
    if (player.IsAtCorner()) return TurnAtMiddle(game);
    if (!hasPlan) Plan();
    // At most one tap per call, and not before the runner has come to the planned place.
    if (taps.empty() || Along(Feet()) < taps.front()) return;
    taps.pop_front();
    game.Tap(anywhere);
  }

  Runner() = default;

  // What lies ahead on the runner's line, as far as the torus behind the corner.
  std::vector<PiecePlace> Stretch() const {
    const Vec3 across = OtherWay(manager->playerController->MovingDirection());
    std::vector<PiecePlace> stretch;
    for (const auto& [piece, transform] : manager->pools.InUse()) {
      const Vec3 offset = transform->position - Feet();
      // The width of 0.7 steps to either side leaves out pieces of the stretches that run
      // crosswise, and the quarter step leaves out the piece underfoot.
      if (std::abs(glm::dot(offset, across)) < 0.7f * groundSize && Along(offset) > groundSize / 4)
        stretch.push_back({piece, transform->position});
    }
    return stretch;
  }

  std::set<Piece> met;

 private:
  explicit Runner(EscapeManager& manager) : manager(manager) {}

  Vec3 Feet() const { return TransformOf(*manager->playerController).position; }
  float Along(Vec3 at) const { return glm::dot(at, manager->playerController->MovingDirection()); }

  void TurnAtMiddle(Game& game) {
    // Waits for the middle of the corner while time runs. The first corner stops the clock, so
    // there the middle would never be reached and the tap has to come at once.
    if (Along(Feet()) < corner && manager->GetScene().timeScale > 0) return;
    game.Tap(anywhere);
    // The direction has changed, so the old places mean nothing any more and the next call on the
    // new stretch has to plan again.
    hasPlan = false;
  }

  void Plan() {
    const std::vector<PiecePlace> stretch = Stretch();
    for (const PiecePlace& placed : stretch) {
      met.insert(placed.piece);
      if (placed.piece == Piece::LastGround) corner = Along(placed.at);
    }
    const auto plan =
        JumpPlanner(manager->tuning, stretch, Feet(), manager->playerController->MovingDirection()).Plan();
    taps.clear();
    // The plan counts from the runner's feet, but taps are compared with places along the line: at
    // 12, a distance of 3 becomes 15. If no plan is found, the bot runs on without a jump.
    for (const float distance : plan.value_or(std::vector<float>{})) taps.push_back(Along(Feet()) + distance);
    hasPlan = true;
  }

  Handle<EscapeManager> manager;
  // Places along the current direction, nearest first; like the corner's, they hold only until the
  // next turn.
  std::deque<float> taps;
  float corner = 0;
  bool hasPlan = false;
};

int Score(Game& game) { return game.Find<LoaderGame>().CurrentScore(); }

// Turns at the first corner, where the game would wait for ever, and at no other.
void Dawdle(Game& game) {
  if (game.Shows("escape.turnHint")) game.Tap(anywhere);
}

TEST(Escape, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Escape", .playWell = Runner(), .playBadly = Dawdle, .points = 3});
}

TEST(Escape, SixtyCornersMeetEveryTrapWithTheFireballBehindAndNoNewObjects) {
  using enum Piece;
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    const auto& manager = game.Load("Game_Escape").Wait(0.1).Find<EscapeManager>();
    // The pieces are children of the manager, so a constant number shows that they are reused and
    // not created anew.
    const auto objectCount = [&] { return manager.GetObject().Children().size(); };
    const std::size_t pooled = objectCount();
    const int objects = game.ObjectCount();
    Runner bot;
    for (int corners = 1; corners <= 60; ++corners) {
      // Passed by reference, because a copy would keep its plan and the pieces it met to itself.
      ASSERT_TRUE(PlayUntil(game, std::ref(bot), [&] {
        // Also stops at a death, so that the check below can name the corner instead of running
        // into a time limit.
        return manager.game.frame.CurrentScore() == corners || manager.playerController->IsDead();
      }));
      ASSERT_FALSE(manager.playerController->IsDead()) << "before corner " << corners;
      ASSERT_LT(manager.fireBall->DistanceToRunner(), manager.tuning.fireBall.maxDistance + 3) << corners;
    }
    EXPECT_THAT(bot.met, testing::IsSupersetOf({Stair, Obstacle, SpeedDownTrap, ThornTrap, FireTrap, IceTrap,
                                                SawTrap, TorusTrap, Bullet}));
    EXPECT_GT(manager.game.frame.CurrentCoins(), 0);
    EXPECT_EQ(objectCount(), pooled);
    // But for the last point and coin, which are still floating up.
    EXPECT_LE(game.ObjectCount(), objects + 12);
  }
}

TEST(Escape, ARunContinuedAtAHighScoreStartsWithTheFirstTrapOnlyAndKeepsTheScore) {
  using enum Piece;
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    LoaderGame& frame = game.Load("Game_Escape").Wait(0.1).Find<LoaderGame>();
    // Sets the score and opens the offer directly, so the run need not get there by playing.
    frame.Score(20);
    frame.ContinueMenu();
    ContinueByVideo(game);
    std::set<Piece> laid;
    for (const auto& entry : game.Find<EscapeManager>().pools.InUse()) laid.insert(entry.piece);
    // At 20 points more kinds of trap could be laid, but after a continue the path has to begin
    // with the slowing one alone.
    EXPECT_THAT(laid, testing::IsSubsetOf({Ground, LastGround, Stair, SpeedDownTrap, Obstacle, Rock, Coin}));
    EXPECT_EQ(Score(game), 20);
  }
}

// Puts something on the safe run-up, that many pieces from the start.
Transform3D& Put(Game& game, Piece piece, int step, float height = 0) {
  EscapePools& pools = game.Find<EscapeManager>().pools;
  const Vec3 at{0, height, static_cast<float>(step) * groundSize};
  // Hides just the piece at exactly this place, height included, so an obstacle put one groundSize
  // up keeps the ground below it.
  for (const auto& entry : pools.InUse()) {
    if (entry.transform->position == at) entry.transform->GetObject().Hide();
  }
  return *pools.Place({piece, at, piece == Piece::SawTrap ? 270.f : 0});
}

TEST(Escape, EachDeathComesOnceAndEndsInTheOffer) {
  // Puts the trap on the fourth step, in place of the ground there.
  const auto trap = [](Piece piece) { return [piece](Game& game) { Put(game, piece, 4); }; };
  const std::vector<std::pair<std::string, std::function<void(Game&)>>> deaths{
      {"thorns", trap(Piece::ThornTrap)},
      {"fire", trap(Piece::FireTrap)},
      {"ice", trap(Piece::IceTrap)},
      {"saw", trap(Piece::SawTrap)},
      {"obstacle", [](Game& game) { Put(game, Piece::Obstacle, 4, groundSize); }},
      {"bullet", [](Game& game) { Put(game, Piece::TorusTrap, 10, groundSize); }},
      {"gap", [](Game& game) { Put(game, Piece::Ground, 4).GetObject().Hide(); }},
      {"fireball",
       [](Game& game) {
         // Three slowing traps in a row hold the runner back until the fireball catches up.
         for (const int step : {3, 4, 5}) Put(game, Piece::SpeedDownTrap, step);
       }},
  };
  for (const auto& [name, prepare] : deaths) {
    SCOPED_TRACE(name);
    Game game;
    const auto& player = game.Load("Game_Escape").Wait(0.1).Find<EscapePlayerController>();
    prepare(game);
    ASSERT_TRUE(PlayUntil(
        game, [](Game&) {}, [&] { return player.IsDead(); }));
    // The runner must die near the prepared spot, which rules out a hazard further along the path.
    // This also holds for the bullet, whose torus stands at step 10.
    EXPECT_LT(TransformOf(player).position.z, 5.5f * groundSize);
    // The offer has to come between 1.8 and 2.5 seconds after the death.
    EXPECT_FALSE(game.Wait(1.8).CanReach("continue.video"));
    EXPECT_TRUE(game.Wait(0.7).CanReach("continue.video"));
    EXPECT_THAT(game.Events("sound"), testing::Contains("Escape/gameOver").Times(1));
  }
}

TEST(Escape, AReusedSawKeepsItsBladeOnTheTrap) {
  Game game;
  game.Load("Game_Escape").Wait(0.1);
  Transform3D& saw = Put(game, Piece::SawTrap, 20);
  const Transform3D& blade = saw.GetObject().Get<Model3D>()->Part("gear");
  game.Wait(1.3);
  // The blade has to be away from the middle when the trap is hidden, or its reuse would prove
  // nothing.
  ASSERT_GT(blade.position.x, 0.5f);
  // Hiding and showing is what a piece goes through when its pool hands it out again.
  saw.GetObject().Hide();
  game.Wait(0.1);
  saw.GetObject().Show();
  float farthest = 0;
  // Eight seconds of looking, to catch the blade at its farthest. Had it started again from where
  // it stopped, it would swing out beyond sawTravel.
  for (int i = 0; i < 80; ++i) {
    game.Wait(0.1);
    farthest = std::max(farthest, std::abs(blade.position.x));
  }
  EXPECT_NEAR(farthest, sawTravel, 0.05f);
}

TEST(Escape, AStairThatIsJumpedOverStillLowersWhereAFallBegins) {
  Game game;
  const auto& player = game.Load("Game_Escape").Wait(0.1).Find<EscapePlayerController>();
  Put(game, Piece::Stair, 3);
  Put(game, Piece::Ground, 4).GetObject().Hide();
  // Jumps over the stair and comes down in the gap behind it.
  game.Wait(0.7).Tap(anywhere);
  ASSERT_TRUE(PlayUntil(
      game, [](Game&) {}, [&] { return player.IsDead(); }));
  // Lower than the ground behind the stair, although the runner never stood on the stair.
  EXPECT_LT(TransformOf(player).position.y, groundSize - stairDrop);
}

TEST(Escape, OnlyTheFirstCornerWaitsAndAPauseThereIsNoTurn) {
  Game game;
  const auto& player = game.Load("Game_Escape").Wait(0.1).Find<EscapePlayerController>();
  Runner bot;
  ASSERT_TRUE(PlayUntil(game, std::ref(bot), [&] { return player.IsAtCorner(); }));
  // A copy, since the transform itself would change along with the runner and the comparison would
  // always hold.
  const Vec3 waiting = TransformOf(player).position;
  // The taps on the two buttons must not count as the tap that turns.
  game.Wait(3).Tap("game.pause").Wait(1).Tap("pause.resume").Wait(1);
  EXPECT_EQ(TransformOf(player).position, waiting);
  EXPECT_TRUE(game.Shows("escape.turnHint"));
  EXPECT_EQ(Score(game), 0);

  // Stops as soon as the second corner is reached, before the bot can turn there. Nobody taps
  // after that, so the runner goes on and falls.
  ASSERT_TRUE(PlayUntil(game, std::ref(bot), [&] { return Score(game) == 1 && player.IsAtCorner(); }));
  EXPECT_FALSE(game.Shows("escape.turnHint"));
  EXPECT_TRUE(game.Wait(3.5).CanReach("continue.video"));
  EXPECT_EQ(Score(game), 1);
}

TEST(Escape, APauseInTheFrameOfArrivingLeavesTheFirstCornerWaiting) {
  Game game;
  const auto& player = game.Load("Game_Escape").Wait(0.1).Find<EscapePlayerController>();
  const Transform3D& corner = Put(game, Piece::LastGround, 3);
  // The finger is still down when the runner is moved, so the release brings the pause in the same
  // frame as the arrival.
  game.Press("game.pause");
  TransformOf(player).position.z = corner.position.z;
  game.Release();
  ASSERT_TRUE(player.IsAtCorner());
  game.Wait(1).Tap("pause.resume").Wait(2);
  EXPECT_FALSE(player.IsDead());
  // One tap after the pause still turns and scores, so the corner had been waiting all along.
  game.Tap(anywhere);
  EXPECT_EQ(Score(game), 1);
}

// The overshoot is judged before the first corner stops the clock, which would otherwise stay stopped.
TEST(Escape, LandingPastTheFirstCornersMiddleIsAFallThatLeadsToTheOffer) {
  Game game;
  const auto& player = game.Load("Game_Escape").Wait(0.1).Find<EscapePlayerController>();
  const Transform3D& corner = Put(game, Piece::LastGround, 3);
  Put(game, Piece::Ground, 4).GetObject().Hide();
  // As if it had come down there from a jump.
  TransformOf(player).position = corner.position + Vec3{0, groundSize - 0.2f, 0.55f * groundSize};
  game.Wait(0.1);
  EXPECT_TRUE(player.IsDead());
  EXPECT_FALSE(game.Shows("escape.turnHint"));
  EXPECT_TRUE(game.Wait(2.5).CanReach("continue.video"));
}

TEST(Escape, TheRunnerJumpsTwiceAtMostAndNotBeforeTheCameraFollows) {
  Game game;
  // Throws away what was heard during loading.
  game.Load("Game_Escape").Wait(0.1).Events();
  // This tap comes too early and must not make the runner jump, so the fireball is all that is
  // heard.
  game.Tap(anywhere).Wait(1.8);
  EXPECT_THAT(game.Events("sound"), testing::ElementsAre("Escape/fireBall"));
  // Three quick taps, all before the runner lands, make two sounds: the third has no jump left.
  for (int i = 0; i < 3; ++i) game.Tap(anywhere).Wait(0.1);
  EXPECT_THAT(game.Events("sound"), testing::ElementsAre("Game/jump", "Escape/doubleJump"));
}

}  // namespace
}  // namespace zib
