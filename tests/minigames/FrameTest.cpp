/*
 * Checks what surrounds the mini-games: scores, coins, the continue offer, pause, leaderboard, the
 * shared countdown, time bar and pet, and the screen that lists the games. Most frame and parts
 * tests build a bare scene through EnterBare and drive its LoaderGame directly, so that no real
 * game's rules interfere. The leaderboard and games screen tests start from the real rooms or
 * scenes instead. Saved values are seeded through the Game constructor and read back by key, and
 * time moves on by explicit waits, so the order and length of the waits are part of each check.
 */
#include "minigames/GameList.h"
#include "minigames/Journey.h"
#include "minigames/frame/GamePet.h"
#include "minigames/frame/screens/GameScene.h"
#include "minigames/parts/screens/GameKit.h"
#include "shell/Growth.h"

namespace zib {
namespace {

using testing::Contains;

LoaderGame& Frame(Game& game) { return game.Find<LoaderGame>(); }

// The frame around a game of the test's own, which borrows the whack-a-mole's tuning file.
Game& EnterBare(
    Game& game, void (*setUp)(MiniGame&) = [](MiniGame&) {}) {
  // As setUp is a plain function pointer, a test can pass only a lambda without captures; whatever
  // it needs must come from the MiniGame it is given.
  const auto def = std::make_shared<GameDef>(GameDef{"Tap", setUp, 60});
  const auto state = std::make_shared<GamesState>();
  // The builder is kept by the engine after this function returns, so it shares ownership of def
  // and state, and building the scene again finds the same state. The game is held by reference
  // and must outlive its scenes.
  game.GetEngine().AddScene("Game_Bare", [&game, def, state](Scene& scene) {
    BuildGameScene(scene, game.GetApp().GetShell(), *state, *def);
  });
  game.Wait(2).Load("Game_Bare");
  return game;
}

// Goes on by reloading its scene, and takes back the score that the continue kept once it has started.
class ReloadedGame : public Component {
 public:
  explicit ReloadedGame(LoaderGame& frame) : frame(frame) {}

 private:
  void OnStart() override { frame.RestoreScoreContinue(); }
  LoaderGame& frame;
};

TEST(GameFrame, AGameOverPaysOnceAndKeepsTheBestScore) {
  // With a saved best of 10, an equal score is not a new best; 11 is.
  for (auto [score, best, isNewBest] : {std::tuple{9, 10, false}, {10, 10, false}, {11, 11, true}}) {
    Game game({{"Coins", 100}, {"Game_Bare_BestScore", 10}});
    LoaderGame& frame = Frame(EnterBare(game));
    frame.Score(score);
    frame.Coins(7);
    frame.ContinueMenu();
    // The offer lasts about four seconds: the game over card is absent after 3.9 and must be there
    // by 4.1.
    EXPECT_FALSE(game.Wait(3.9).Shows("over"));
    game.Wait(0.2);
    // The run is already over here, so neither another offer nor another game over may pay a
    // second time.
    frame.ContinueMenu();
    frame.GameOver();

    EXPECT_FALSE(game.Wait(1).Shows("continue"));
    // The 7 coins of the run bring 3 * 7 = 21 on top of the 100 saved, while the card shows 2 * 7
    // = 14.
    EXPECT_EQ(game.Int("Coins"), 121);
    EXPECT_EQ(game.TextOf("over.coins"), "14");
    EXPECT_EQ(game.Int("Game_Bare_BestScore"), best);
    EXPECT_EQ(game.Int("Game_Bare_Score"), score);
    EXPECT_EQ(game.Shows("over.newBest"), isNewBest) << score;
  }
}

TEST(GameFrame, AChallengeIsReachedOnceByAJumpPastIt) {
  Game game({{"Game_Bare_Challenge", 5}});
  Frame(EnterBare(game)).Score(4);
  EXPECT_EQ(game.Int("Challenge_Done"), 0);
  // The score goes from 4 to 7 and never equals the goal of 5, so reaching it has to mean crossing
  // it.
  Frame(game).Score(3);
  EXPECT_TRUE(game.Wait(1).Shows("game.challenge"));
  game.Wait(2);
  // One more point beyond the goal must neither show the sign again nor raise the count from 1 to
  // 2.
  Frame(game).Score(1);
  EXPECT_FALSE(game.Shows("game.challenge"));
  EXPECT_EQ(game.Int("Challenge_Done"), 1);
  EXPECT_EQ(game.Int("Game_Bare_Score"), 7);
}

TEST(GameFrame, AVideoContinuesOnlyDuringTheOfferAndCancelsAPendingFailure) {
  Game game;
  LoaderGame& frame = Frame(EnterBare(game));
  int continues = 0;
  frame.continued.Connect([&] { ++continues; });
  // No offer is open yet, so a finished video must not count as a continue.
  game.GetApp().GetShell().videos.finished.Raise();
  EXPECT_EQ(continues, 0);

  frame.ContinueMenu();
  // This second failure is due 3.7 seconds from now. The video starts after 3 of them, while it is
  // still pending, and the 6 seconds of waiting afterwards outlast it, so a failure that was not
  // cancelled would end the play.
  frame.ContinueMenuAfter(3.7f);
  game.Wait(3);
  ContinueByVideo(game);
  game.Wait(6);
  EXPECT_EQ(continues, 1);
  EXPECT_TRUE(frame.IsPlaying());
}

TEST(GameFrame, WithoutAVideoThePlayerIsToldAndTheOfferRunsOut) {
  Game game;
  game.outside.hasVideos = false;
  Frame(EnterBare(game)).ContinueMenu();
  EXPECT_TRUE(game.Wait(0.5).Tap("continue.video").Shows("noVideo"));
  EXPECT_TRUE(game.Wait(4).Tap("noVideo.ok").CanReach("over.restart"));
}

TEST(GameFrame, TheVideoButtonDoesNothingInTheOffersLastMoment) {
  Game game;
  game.outside.hasVideos = false;
  Frame(EnterBare(game)).ContinueMenu();
  // The offer still stands at 3.85 seconds, just short of its end, yet the button must already be
  // dead. Otherwise the missing video would bring up its notice over the closing offer.
  EXPECT_FALSE(game.Wait(3.85).Tap("continue.video").Shows("noVideo"));
  EXPECT_TRUE(game.Wait(0.5).CanReach("over.restart"));
}

TEST(GameFrame, AReloadKeepsTheScoreOfAContinueButNotOfARestart) {
  Game game;
  Frame(EnterBare(game, [](MiniGame& bare) {
    bare.frame.continuesByReload = true;
    // The component is added by the set-up, so it is there again after the reload and can restore
    // the score as the new scene starts.
    bare.world.Add<ReloadedGame>(bare.frame);
  })).Score(12);
  Frame(game).ContinueMenu();
  ContinueByVideo(game);
  EXPECT_EQ(game.Wait(0.1).TextOf("game.score"), "12");
  // A restart loads the scene too, but with no continue behind it, so the same
  // RestoreScoreContinue must leave the score at 0.
  EXPECT_EQ(game.Tap("game.pause").Wait(0.5).Tap("pause.restart").Wait(0.1).TextOf("game.score"), "0");
  // The restart came out of a pause, which must not leave the new scene's time standing still.
  EXPECT_EQ(game.GetEngine().CurrentScene().timeScale, 1);
}

TEST(GameFrame, TheBackgroundPausesAndResumingKeepsAGamesOwnFreeze) {
  // A scale of 0 stands for a game that has frozen its own time; resuming must bring back that 0
  // and not a plain 1.
  for (const float timeScale : {1.f, 0.f}) {
    Game game;
    Scene& scene = EnterBare(game).GetEngine().CurrentScene();
    scene.timeScale = timeScale;
    const double now = scene.Now();
    // Going to the background twice must not make the second pause remember the first one's
    // stopped time as the scale to return to.
    game.Background(60).Wait(1).Background(60);
    EXPECT_EQ(scene.Now(), now);
    game.Tap("pause.resume");
    EXPECT_EQ(scene.timeScale, timeScale);
  }
}

// In the screen's units.
Vec2 Place(Game& game, const std::string& name) {
  return game.GetEngine().CurrentScene().Root().Find(name)->WorldPosition();
}
Vec2 HeadOn(Game& game, const std::string& panel) {
  const Object& root = game.GetEngine().CurrentScene().Root();
  return root.Find(panel + ".pet")->Get<GamePet>()->rig.Part("head")->WorldPosition();
}

// The pause stands the game's time still, but not its pet's, which breathes on over the card.
TEST(GameFrame, ThePauseAndTheOfferShowTheRunUnderThePetThatLooksOverThem) {
  Game game({{"Game_Bare_BestScore", 30}});
  LoaderGame& frame = Frame(EnterBare(game));
  frame.Score(12);
  frame.Coins(3);
  game.Tap("game.pause").Wait(1);
  // The first pass checks the pause, then resumes and opens the offer for the second pass, which
  // stops at the break.
  for (const std::string panel : {"pause", "continue"}) {
    EXPECT_EQ(game.TextOf(panel + ".score"), "12") << panel;
    EXPECT_EQ(game.TextOf(panel + ".best"), "30") << panel;
    EXPECT_EQ(game.TextOf(panel + ".coins"), "3") << panel;
    ASSERT_TRUE(game.Shows(panel + ".pet")) << panel;
    EXPECT_GT(HeadOn(game, panel).y, Place(game, panel + ".title").y) << panel;
    if (panel == "continue") break;
    // Two places of the head 0.4 seconds apart must differ, which shows that the pet moves while
    // the game is paused.
    const Vec2 breathing = HeadOn(game, panel);
    game.Wait(0.4);
    EXPECT_NE(HeadOn(game, panel), breathing);
    // One way back into the game.
    EXPECT_FALSE(game.CanReach("pause.close"));
    game.Tap("pause.resume");
    frame.ContinueMenu();
    game.Wait(1);
  }
}

TEST(GameFrame, TheLeaderboardGetsTheBestScoreAndIsNotForChildren) {
  // The button can be reached with an IsCoppa of 2 and not with 1.
  for (const int audience : {1, 2}) {
    Game game({{"IsCoppa", audience}, {"Game_Tap_BestScore", 31}});
    Frame(Enter(game, "Tap")).GameOver();
    ASSERT_EQ(game.Wait(1).CanReach("over.leaderboard"), audience == 2);
    if (audience == 1) continue;
    game.Tap("over.leaderboard").Wait(1);
    // This run scored nothing, so the 31 can only come from the saved best score.
    EXPECT_EQ(game.Prefs().String("Profile_leaderboard_tumbit_tap"), "31");
  }
}

TEST(GameFrame, ALeaderboardWaitsOnceForASignInAndNotBeyondItsGame) {
  Game game({{"IsCoppa", 2}, {"Game_Tap_BestScore", 31}});
  game.outside.signInSucceeds = false;
  Frame(Enter(game, "Tap")).GameOver();
  // Three presses fail to sign in. When the fourth succeeds, the board must open once and not once
  // for each press that waited.
  for (int press = 0; press < 3; ++press) game.Wait(1).Tap("over.leaderboard");
  game.outside.signInSucceeds = true;
  game.Tap("over.leaderboard").Wait(1);
  EXPECT_THAT(game.Events("leaderboard"), testing::ElementsAre("leaderboard_tumbit_tap"));
  game.Tap("leaderboard.back").Tap("over.home").Wait(2);

  game.Tap("top.options").Wait(1).Tap("options.signOut").Tap("options.close").Wait(1);
  game.outside.signInSucceeds = false;
  Frame(Enter(game, "Tap")).GameOver();
  // Here the press is left waiting and the player goes home. The sign-in from the options then
  // succeeds, and must not open the board of a game that has been left.
  game.Wait(1).Tap("over.leaderboard").Wait(1).Tap("over.home").Wait(2);
  game.outside.signInSucceeds = true;
  game.Tap("top.options").Wait(1).Tap("options.signIn").Wait(2);
  EXPECT_THAT(game.Events("leaderboard"), testing::IsEmpty());
  EXPECT_FALSE(game.Shows("leaderboard"));
}

TEST(GameParts, TheCountdownTimesOutAtTheTickAfterAPenaltyAndAContinueCancelsThat) {
  Game game;
  EnterBare(game, [](MiniGame& bare) { AddCountdown(bare, 2).Begin(); });
  // The first second is taken off about two seconds after the start: 30 is still shown at 1.9 and
  // 29 at 2.1.
  EXPECT_EQ(game.Wait(1.9).TextOf("game.timer"), "30");
  EXPECT_EQ(game.Wait(0.2).TextOf("game.timer"), "29");
  // The penalty takes 29 to -3 at once, but the time-out waits for the next tick, which also
  // brings the text back to 0.
  game.Find<Countdown>().Add(-32);
  EXPECT_EQ(game.TextOf("game.timer"), "-3");
  EXPECT_EQ(game.Wait(1).TextOf("game.timer"), "0");
  EXPECT_TRUE(game.Shows("game.timeOut"));

  // The offer opens while the time-out is still showing, and the continue must stop that time-out
  // from ending the run again.
  Frame(game).ContinueMenu();
  ContinueByVideo(game);
  EXPECT_EQ(game.TextOf("game.timer"), "0");
  EXPECT_EQ(game.Wait(2.5).TextOf("game.timer"), "29");
  // With 29 left and a tick each second, the offer is not yet back after 29.5 seconds but is a
  // second later.
  EXPECT_FALSE(game.Wait(29.5).Shows("continue"));
  EXPECT_TRUE(game.Wait(1).Shows("continue"));
}

TEST(GameParts, TheTimeBarRunsFasterAtAHigherLevelAndIsFullAfterAContinue) {
  // The bar empties in 10 seconds at level 0 and in 5 at level 1; by level 16 it still takes 2.
  // The waits bracket each time by 0.1 seconds.
  for (auto [level, seconds] : {std::pair{0, 10.0}, {1, 5.0}, {16, 2.0}}) {
    Game game;
    EnterBare(game, [](MiniGame& bare) { AddTimeBar(bare, 6); }).Find<TimeBar>().level = level;
    EXPECT_FALSE(game.Wait(seconds - 0.1).Shows("game.timeOut")) << level;
    EXPECT_TRUE(game.Wait(0.2).Shows("game.timeOut")) << level;
    game.Wait(1);
    ContinueByVideo(game);
    EXPECT_GT(game.Find<TimeBar>().Value(), 0.95f);
  }
}

TEST(GameParts, ThePetIsAsTallAtEveryAgeAndChangesItsPose) {
  for (const int stage : {growth::firstStage, growth::lastStage, growth::babyForm, growth::adultForm}) {
    Game game({{"Character_Grow", stage}});
    EnterBare(game,
              [](MiniGame& bare) { AddGamePet(bare, bare.world, {.height = 200, .pose = PetPose::Jump}); });
    GamePet& pet = game.Find<GamePet>();
    // The pet is added in its jump pose, so it is set to idle before the measurement, with a
    // moment for the change to take hold.
    pet.SetPose(PetPose::Idle);
    game.Wait(0.1);
    // The tuft must sit between 172 and 180 whatever the growth stage, so differently built bodies
    // end up equally tall.
    EXPECT_NEAR(pet.rig.tuft->WorldPosition().y, 176, 4) << stage;
    pet.SetPose(PetPose::Dizzy);
    EXPECT_TRUE(game.Wait(0.2).Shows("star1"));
  }
}

TEST(GamesScreen, ATiredPetPlaysOnlyAfterItIsGivenEnergy) {
  Game game({{"Character_BarEnergy", 0.2f}});
  EXPECT_FALSE(game.Wait(2).Tap("room.games").Wait(0.5).CanReach("games.tap"));
  game.Tap("games.energy");
  for (const GameDef& def : GameList()) EXPECT_TRUE(game.CanReach("games." + def.LowerName())) << def.name;
  EXPECT_TRUE(game.Tap("games.back").CanReach("room.kitchen"));
}

TEST(GamesScreen, ASiblingPaysOnceAndIsNotForChildren) {
  {
    Game child({{"IsCoppa", 1}});
    EXPECT_FALSE(child.Wait(2).Tap("room.games").Wait(0.5).CanReach("games.kesh"));
  }
  Game game({{"IsCoppa", 2}, {"Diamonds", 0}});
  // The second tap must not pay again: from 0 diamonds the total stays at 10.
  game.Wait(2).Tap("room.games").Wait(0.5).Tap("games.kesh").Wait(0.1).Tap("games.kesh");
  EXPECT_EQ(game.Int("Diamonds"), 10);
  // After a relaunch the reward already taken stays hidden while the other sibling's is still
  // offered, so the payment is remembered for each of them.
  game.Relaunch(0).Wait(2).Tap("room.games");
  EXPECT_FALSE(game.Shows("games.keshReward"));
  EXPECT_TRUE(game.Shows("games.quibReward"));
}

TEST(GamesScreen, ALauncherWakesThePetAndLeavesItPlaying) {
  Game game({{"Character_IsSleeping", 1}, {"Character_BarFood", 0.4f}});
  game.Wait(1).Tap("room.bedroom").Wait(1).Tap("room.kitchen").Wait(1);
  const auto& rooms = game.GetApp().GetShell().isRoomCreated;
  // Some room must exist and the pet must be asleep first, or the checks after the load would
  // prove nothing.
  ASSERT_TRUE(std::ranges::any_of(rooms, std::identity{}));
  ASSERT_EQ(game.Int("Character_IsSleeping"), 1);
  game.Load("Game_Flappy");
  EXPECT_EQ(game.Int("Character_IsPlaying"), 1);
  EXPECT_EQ(game.Int("Character_IsSleeping"), 0);
  EXPECT_NEAR(game.Float("Character_BarFood"), 0.4f, 0.01f);
  EXPECT_TRUE(std::ranges::none_of(rooms, std::identity{}));
}

TEST(GamesScreen, PlayingRaisesJoyAndPaysExperience) {
  Game game({{"Character_BarJoy", 0.2f}, {"Level", 10}});
  // The points are read before play, as the later check compares against them rather than a fixed
  // number.
  const int points = game.Wait(1).Int("BarLevel");
  Enter(game, "Tap").Wait(40);
  EXPECT_THAT(game.Events("analytics"), Contains("Game_Tap"));
  game.Tap("over.home").Wait(11);
  EXPECT_GT(game.Float("Character_BarJoy"), 0.3f);
  EXPECT_GT(game.Int("BarLevel"), points);
  EXPECT_EQ(game.Int("Character_IsPlaying"), 0);
}

}  // namespace
}  // namespace zib
