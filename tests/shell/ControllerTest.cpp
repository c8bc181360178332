/*
 * Checks what the shell chooses at launch from the device and the saved keys, and how videos and
 * signing in run their course. The tests of the launch start a game for each case and read the
 * choice. The Interlude fixture keeps one game and adds a word to heard for each signal that a
 * video sends, so a test can tell which came, in what order and how often.
 */
#include "engine/render/Font.h"
#include "minigames/frame/GamePet.h"
#include "shell/Controller.h"
#include "support/Game.h"

namespace zib {
namespace {

TEST(Controller, TheSystemLanguageChoosesTheTextsAndAFontThatCanWriteThem) {
  struct Row {
    std::string system, language;
    char32_t letter;
  };
  // Only ChineseSimplified leads to the CHINESE texts; the other two Chinese names fall back to
  // ENGLISH.
  const Row rows[] = {{"French", "FRENCH", U'œ'},   {"Vietnamese", "VIETNAMESE", U'ữ'},
                      {"Turkish", "TURKISH", U'ğ'}, {"Russian", "RUSSIAN", U'ж'},
                      {"Korean", "KOREAN", U'한'},  {"Japanese", "JAPANESE", U'あ'},
                      {"Thai", "THAI", U'ก'},       {"ChineseSimplified", "CHINESE", U'们'},
                      {"Chinese", "ENGLISH", U'a'}, {"ChineseTraditional", "ENGLISH", U'a'}};
  for (const Row& row : rows) {
    Game game({}, {.language = row.system});
    game.allowsMissing = true;
    EXPECT_EQ(game.GetEngine().localization.Language(), row.language);
    EXPECT_TRUE(game.GetEngine().GetFont()->HasGlyph(row.letter)) << row.system;
  }
}

TEST(Controller, OnlyAScreenTallerThanSeventeenToNineIsWide) {
  // At a width of 180, seventeen to nine is a height of 180 * 17 / 9 = 340, so 341 is the first
  // that counts as wide.
  for (const auto& [height, isWide] : {std::pair{320, false}, {340, false}, {341, true}}) {
    EXPECT_EQ(Game({}, {.size = {180, height}}).GetApp().GetShell().isWideScreen, isWide) << height;
  }
}

TEST(Controller, VideosAreSetUpForTheAudience) {
  // IsCoppa at 1 asks for the child's key, the child flag and age 12; at 2 for the general key, no
  // flag and age 16.
  for (const auto& [isCoppa, age] : {std::pair{1, 12}, {2, 16}}) {
    Game game({{"IsCoppa", isCoppa}});
    const Shell& shell = game.GetApp().GetShell();
    const std::string& key = isCoppa == 1 ? shell.settings.childVideoKey : shell.settings.generalVideoKey;
    EXPECT_THAT(game.GetApp().GetVideos().Audience(),
                testing::Optional(testing::FieldsAre(key, isCoppa == 1, age)));
    EXPECT_TRUE(shell.reminders.IsInitialized());
  }
}

class Interlude : public testing::Test {
 protected:
  Interlude() {
    controller.homeVideoFinished.Connect(listener, [this] { heard += "home "; });
    controller.gameVideoFinished.Connect(listener, [this] { heard += "game "; });
    videos.skipped.Connect(listener, [this] { heard += "skipped "; });
    game.Wait(2);
  }

  // Members are destroyed in reverse order, so heard and the listener outlive the game, and a
  // signal sent while it shuts down still finds them.
  std::string heard;
  Lease listener;
  Game game;
  // The two references lead into the game, so they have to be declared after it.
  Controller& controller = *game.GetApp().GetShell().controller;
  Videos& videos = game.GetApp().GetVideos();
};

TEST_F(Interlude, CountsDownFiveSecondsOfHeldGameTimeAndFinishesOnce) {
  const double gameTime = game.GetEngine().CurrentScene().Now();
  videos.Show();
  EXPECT_EQ(game.Wait(0.5).TextOf("video.seconds"), "5");
  EXPECT_FALSE(game.CanReach("top.options"));
  // A second call must not restart the countdown, nor may the 60 seconds in the background count.
  // 0.5 + 4.4 = 4.9 seconds are played, and the 0.1 left is shown as 1.
  videos.Show();
  EXPECT_EQ(game.Background(60).Wait(4.4).TextOf("video.seconds"), "1");
  EXPECT_EQ(heard, "");
  // Compared exactly, as the scene's time must stand still while a video shows.
  EXPECT_EQ(game.GetEngine().CurrentScene().Now(), gameTime);

  // Pressed at 4.9 seconds and released at 5.1, after the end: the release comes too late to skip,
  // and the video finishes once.
  game.Press("video.skip").Wait(0.2).Release().Wait(10);
  EXPECT_EQ(heard, "home ");
  EXPECT_TRUE(videos.IsReady());
}

TEST_F(Interlude, SkippedEvenInItsLastFrameGivesNothingAndLoadsTheNext) {
  videos.Show();
  // With 0.05 of the 5 seconds left the skip still wins, and no finish may follow in the long
  // wait.
  game.Wait(4.95).Tap("video.skip");
  EXPECT_FALSE(videos.IsReady());
  game.Wait(10);
  EXPECT_EQ(heard, "skipped ");
  EXPECT_TRUE(videos.IsReady());
}

TEST_F(Interlude, GoesToTheMiniGameWhileOneIsPlayedAndNowhereWhenThatIsGone) {
  game.Prefs().SetInt("Character_IsPlaying", 1);
  for (int showing = 0; showing < 2; ++showing) {
    videos.Show();
    game.Wait(6);
    // The first showing is heard; revoking then cuts the connections, so the second ends with
    // nobody listening. It must add nothing to heard and still make the next video ready.
    listener.Revoke();
    EXPECT_EQ(heard, "game ");
    EXPECT_TRUE(videos.IsReady());
  }
}

TEST_F(Interlude, EachFilmStarsThePetAsItIsDressedAndTheFilmsTakeTurns) {
  game.Prefs().SetInt("Character_Custom_HatsInit", 2);
  std::set<std::string> films;
  for (int showing = 0; showing < 3; ++showing) {
    videos.Show();
    game.Wait(0.5);
    const Object* star = game.GetEngine().Overlay().Root().Find("video.pet");
    ASSERT_NE(star, nullptr);
    EXPECT_NE(star->Get<GamePet>()->rig.hats->GetTexture("_MainTex"), nullptr);
    for (const char* film : {"video.Meadow", "video.Balloons", "video.Trampoline"}) {
      if (game.Shows(film)) films.insert(film);
    }
    // 0.5 + 6 seconds go past the end, so the next Show starts a new video instead of meeting one
    // that still runs.
    game.Wait(6);
  }
  // Three different films in three showings mean that none came twice.
  EXPECT_EQ(films.size(), 3U);
  EXPECT_EQ(heard, "home home home ");
}

TEST(SignIn, FailsSucceedsAndEndsFromTheOptionsEvenAfterARunThatLeftItPending) {
  // IsConnected is 0 when signed out, 1 while an answer is pending and 2 when signed in. A 1 left
  // in the save must be back at 0 once the options are open.
  Game game({{"IsConnected", 1}});
  game.outside.signInSucceeds = false;
  EXPECT_EQ(game.Tap("top.options").Wait(1).Int("IsConnected"), 0);
  EXPECT_EQ(game.Tap("options.signIn").Int("IsConnected"), 1);
  EXPECT_EQ(game.Wait(1).Int("IsConnected"), 0);

  game.outside.signInSucceeds = true;
  EXPECT_EQ(game.Tap("options.signIn").Wait(1).Int("IsConnected"), 2);
  EXPECT_FALSE(game.Shows("options.signIn"));
  EXPECT_EQ(game.Tap("options.signOut").Int("IsConnected"), 0);

  // While a mini game is played, signing in still reaches 2, but the options do not offer to sign
  // out.
  game.Prefs().SetInt("Character_IsPlaying", 1);
  EXPECT_EQ(game.Tap("options.signIn").Wait(1).Int("IsConnected"), 2);
  EXPECT_FALSE(game.Shows("options.signOut"));
}

}  // namespace
}  // namespace zib
