/*
 * Plays the options screen, the rating dialog and the screen analytics in a simulated game, and
 * checks which controls can be reached, which links open and which keys are stored. A test builds
 * a `Game` from stored keys, taps controls by name and lets time pass with `Wait` before it looks.
 * Links and analytics come from `Events(kind)`; reading them also empties them, so a list holds
 * what has happened since the last reading.
 */
#include <fmt/core.h>

#include "rewards/RateManager.h"
#include "support/EditedAssets.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

const Game::Keys adult{{"Tuto", 0}, {"IsPromo", 1}, {"IsCoppa", 2}};

// Inserting into a map leaves existing entries alone, so the caller's values win over `adult`: a
// call with IsCoppa 1 keeps the 1 and gains the other two keys.
Game::Keys With(Game::Keys keys) {
  keys.insert(adult.begin(), adult.end());
  return keys;
}

Playtest& Choose(Game& game, std::string_view option) {
  return game.Tap("top.options").Wait(1).Tap(option).Wait(1);
}

// Calls the manager directly instead of tapping a control. The dialog gets a second to appear, so
// false means that it stayed away.
bool Prompts(Game& game) {
  game.Find<RateManager>().RatePrompt();
  return game.Wait(1).Shows("rating");
}

TEST(Options, OnlyAnAdultIsLedOutOfTheGame) {
  for (const int isCoppa : {1, 2}) {
    Game game(With({{"IsCoppa", isCoppa}}));
    game.Tap("top.options").Wait(1);
    for (const std::string link : {"social", "rate", "feedback", "terms", "privacy"})
      EXPECT_EQ(game.CanReach("options." + link), isCoppa == 2) << link;
    EXPECT_EQ(Prompts(game), isCoppa == 2);
  }
}

TEST(Options, TermsAndPrivacyArePagesThatShipWithTheGame) {
  Game game(adult);
  Choose(game, "options.terms").Tap("options.privacy");
  EXPECT_THAT(game.Events("link"),
              ElementsAre(testing::AllOf(StartsWith("file:///"), EndsWith("/pages/terms.html")),
                          EndsWith("/pages/privacy.html")));
}

TEST(Options, TheLinksToThePagesReadAsLargeAsTheTilesBesideThemInEveryLanguage) {
  // The languages come from the data itself, so one that is added there is tested without a change
  // here.
  for (const Data& language : Resources(Window::AssetFolder()).Read("data/languages").Members()) {
    Game game(adult, {.language = language.Key()});
    game.Tap("top.options").Wait(1);
    std::map<std::string, Playtest::Text> texts;
    for (const Playtest::Text& text : game.Texts()) texts.emplace(text.name, text);
    for (const std::string link : {"terms", "privacy"}) {
      // `at` throws when a name is missing, so a renamed text fails the test instead of being
      // passed over.
      const Playtest::Text& text = texts.at("options." + link + ".text");
      EXPECT_EQ(text.fit, 1) << language.Key() << " " << text.text;
      EXPECT_EQ(text.size, texts.at("options.rate.text").size) << language.Key() << " " << text.text;
    }
  }
}

TEST(Options, TheSocialPageEarnsItsSecretAchievement) {
  Game game(adult);
  EXPECT_FALSE(Choose(game, "options.achievements").Shows("achievements.like"));
  game.Tap("achievements.back").Tap("options.social");
  EXPECT_THAT(game.Events("link"), ElementsAre(game.GetApp().GetShell().settings.links.social));
  EXPECT_TRUE(game.Tap("options.achievements").Wait(2).Shows("achievements.like.earned"));
}

const std::string feedbackMail =
    "mailto:support@example.org?subject=FEEDBACK%2FSUGGESTIONS"
    "&body=Please%20enter%20your%20message%20here%20%0A%20%0A%20%0A%20%0A______________";

TEST(Rating, WithoutAStoreOnlyFeedbackLeadsOutAndOnlyPostponingAllowsAnotherPrompt) {
  constexpr double day = 86400;
  using Links = std::vector<std::string>;
  // The taps of a row are made in order in one dialog. A later star replaces an earlier one, so
  // star5 followed by star3 leads to the feedback button.
  const struct {
    std::vector<std::string> taps;
    bool asksAgain;
    Links links;
  } rows[] = {{{"postpone"}, true, {}},
              {{"close"}, true, {}},
              {{"star5", "cancel"}, true, {}},
              {{"refuse"}, false, {}},
              {{"star1", "star4", "rate"}, false, {}},
              {{"star5", "star3", "feedback"}, false, {feedbackMail}}};
  for (const auto& [taps, asksAgain, links] : rows) {
    SCOPED_TRACE(taps.back());
    Game game(adult);
    ASSERT_TRUE(Prompts(game));
    EXPECT_EQ(game.TextOf("rating.message"), "How would you rate Zib?");
    for (const std::string& tap : taps) game.Tap("rating." + tap);
    EXPECT_EQ(game.Events("link"), links);
    EXPECT_EQ(game.Int("Rate"), 1);

    // Two days on, none of the rows brings the prompt back. One more day makes three, and then it
    // returns after postpone, close and cancel but not after the other answers.
    game.Relaunch(2 * day);
    EXPECT_FALSE(Prompts(game));
    game.Relaunch(day);
    EXPECT_EQ(Prompts(game), asksAgain);
  }
}

TEST(Rating, ALevelUpAboveThreeAsksWhenItsPanelCloses) {
  Game game(With({{"Level", 5}, {"LevelProgress", 1}}));
  // The panel of the new level is still open after nine seconds, so the rating has to hold back
  // until bonus.ok closes it.
  EXPECT_FALSE(game.Wait(9).Shows("rating"));
  EXPECT_TRUE(game.Tap("bonus.ok").Wait(1).CanReach("rating.star5"));
}

TEST(Rating, TheMenusAnswersEndThePromptsButTheOptionsStillOpenTheDialog) {
  std::string settings = ContentsOf(Window::AssetFolder() / "data/settings.json");
  // The inserted text ends in a comma, which keeps the JSON valid in front of the next key.
  // `insert` throws if that key is not found.
  settings.insert(settings.find("\"social\""), R"("store": "https://example.org/review", )");
  // Declared before the game, and therefore destroyed after it, so that the folder outlives its
  // reader.
  const EditedAssets soldInAStore({{"data/settings.json", settings}});
  Game game(adult, {.assets = soldInAStore.Path()});
  using Links = std::vector<std::string>;
  // One game goes through the rows, so an answer must also overwrite the one before it: `Rate`
  // runs 0, 1, 0, 1, 0. The first entry spells out the tuple type that the braced ones take.
  for (const auto& [answer, rate, links] : {std::tuple{"good", 0, Links{"https://example.org/review"}},
                                            {"later", 1, {}},
                                            {"bad", 0, {feedbackMail}},
                                            {"later", 1, {}},
                                            {"no", 0, {}}}) {
    Choose(game, "options.feedback").Tap(fmt::format("rateMenu.{}", answer));
    EXPECT_EQ(game.Int("Rate"), rate) << answer;
    EXPECT_EQ(game.Events("link"), links) << answer;
  }
  EXPECT_FALSE(Prompts(game));
  EXPECT_EQ(Choose(game, "options.rate").TextOf("rating.title"), "Rate Zib");
}

TEST(Analytics, OpeningAScreenSendsItsName) {
  Game game(adult);
  // Throws away what starting up has sent, so that the list below begins with the market.
  game.Events("analytics");
  game.Tap("room.kitchen").Tap("kitchen.market").Wait(1).Tap("market.back").Tap("room.bathroom").Wait(1);
  game.Tap("bathroom.bath").Wait(1).Tap("bath.back").Wait(1).Tap("bathroom.teeth");
  EXPECT_THAT(game.Events("analytics"), ElementsAre("Market", "Bathtub", "Teeth"));
}

}  // namespace
}  // namespace zib
