/*
 * Drives the game through the text protocol: one command line goes into `Answer`, one JSON object
 * comes back. The fixture wraps this in `Ask`, which expects success, and `Entry`, which picks a
 * named entry from a list. The tests cover normal play, the round trip of stored keys, rejected
 * commands and the form of control names.
 */
#include <nlohmann/json.hpp>

#include "playtest/Commands.h"
#include "support/Files.h"
#include "support/Game.h"

namespace zib {
namespace {

using Json = nlohmann::json;

class Protocol : public testing::Test {
 protected:
  // Text that is not JSON throws here, while an answer that is not ok is recorded as a failure and
  // the test goes on.
  Json Ask(const std::string& line) {
    const Json answer = Json::parse(Answer(game, line));
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
    return answer;
  }

  // The entry of that name in the list that `command` answers with.
  Json Entry(const std::string& command, std::string_view name) {
    // `answer` is declared in the loop head to keep the list alive while it is walked. The list
    // sits under the command's own name, so `command` cannot carry arguments.
    for (const Json answer = Ask(command); const Json& entry : answer[command]) {
      if (entry["name"] == name) return entry;
    }
    return nullptr;
  }

  Game game{{}, {.size = {360, 640}}};
};

TEST_F(Protocol, PlaysByNameAndByPixelAndTellsWhatIsOnScreen) {
  EXPECT_EQ(Ask("scene")["name"], "_Main");
  EXPECT_EQ(Entry("texts", "top.coins")["text"], "200");
  const Json gear = Entry("controls", "top.options");
  EXPECT_EQ(gear, Json::parse(R"({"name": "top.options", "x": 334, "y": 27, "w": 44, "h": 44})"));
  Ask("tap 334 27");
  Ask("wait 1");
  EXPECT_EQ(Entry("controls", "top.options"), nullptr);
  EXPECT_EQ(Entry("events", "Ui/click")["kind"], "sound");
  // The reading before this one has emptied the log.
  EXPECT_EQ(Ask("events")["events"], Json::array());

  // Leaving a control before the release must not count as pressing it, so Mute is still unset
  // afterwards.
  for (const auto* const line :
       {"hold options.sound", "slide options.title 0.2", "release", "drag options.sound options.title"})
    Ask(line);
  EXPECT_FALSE(Ask("keys")["keys"].contains("Mute"));
  Ask("tap options.sound");
  EXPECT_EQ(Ask("keys")["keys"]["Mute"], 1);
  Ask("tap options.reminders");
  const Json reminder = Entry("events", "Zib");
  EXPECT_EQ(reminder["kind"], "reminder");
  EXPECT_EQ(reminder["delay"], 10 * 3600);
  EXPECT_TRUE(reminder["body"].is_string());

  EXPECT_EQ(Ask("render 0.25")["frames"], 10);
  EXPECT_EQ(Ask("stats")["missing"], Json::array());
  // The space in the name checks that `shot` takes the rest of the line as its path.
  const auto picture = game.Path() / "a picture.png";
  Ask("shot " + picture.string());
  // A PNG file begins with one byte that is not text, followed by these three letters.
  EXPECT_EQ(ContentsOf(picture).substr(1, 3), "PNG");
}

TEST_F(Protocol, ARelaunchWritesKeysOfEachTypeAndTheyReadBackTheSame) {
  Ask(R"(relaunch -60 {"int": 1, "float": 1.0, "tenths": 0.8, "huge": 1e20, "text": "a b", "Policy": null})");
  // Compared as raw text, because parsed JSON treats 1 and 1.0 as equal and would hide a changed
  // type.
  const std::string keys = Answer(game, "keys");
  for (const auto* const key :
       {R"("int":1,)", R"("float":1.0,)", R"("tenths":0.8)", R"("huge":1e+20,)", R"("text":"a b")"})
    EXPECT_THAT(keys, testing::HasSubstr(key));
  EXPECT_FALSE(game.Prefs().Has("Policy"));
}

TEST_F(Protocol, ABadCommandIsAnErrorThatChangesNothing) {
  const Instant before = game.outside.now;
  // Some of these are well formed but wrong for the moment: options.sound exists, but its screen
  // is closed. 4294967296 is 2 to the power 32, too large for a 32-bit integer. The last line is
  // not valid UTF-8, and its answer must still parse.
  for (const auto* const line :
       {"dance", "wait", "wait soon", "wait -1", "wait nan", "tap nothing", "tap options.sound", "tap 1 two",
        "press 1", "drag top.options nothing", "load Boot", "load Nowhere", "shot /no/such/folder.png",
        "background 1e14", "relaunch 5 [1]", R"(relaunch 5 {"a": true})", R"(relaunch 5 {"a": 4294967296})",
        "service videos maybe", "tap \xff"}) {
    const Json answer = Json::parse(Answer(game, line));
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer.contains("error")) << line;
  }
  EXPECT_EQ(game.outside.now, before);
}

TEST_F(Protocol, ControlNamesAreUniqueAndHaveNoSpaces) {
  std::set<std::string> names;
  for (const Playtest::Control& control : game.Wait(2).Controls()) {
    EXPECT_THAT(control.name, testing::MatchesRegex("[a-z][A-Za-z]*(\\.[A-Za-z0-9]+)+"));
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
  }
}

}  // namespace
}  // namespace zib
