/*
 * Turns one line of text into an action on a running Playtest and the result into one line of
 * JSON. Answer() takes the first word as the command and offers it to Act(), which carries out the
 * commands without a result; what Act() does not know goes to Ask(), which returns the fields to
 * add to the answer. Both draw their further words from the same Arguments, so words must be read
 * in the order in which they are typed. Mistakes are thrown as PlaytestError from any depth, and
 * Answer() turns them into a reply with "ok" false.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zib {
namespace {

using Json = nlohmann::ordered_json;

// Reads a command line from left to right; each read uses up what it returns. A read past the end
// throws, so callers need to ask HasMore() only for optional words.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words(line) {}

  // Skipping the blanks first makes trailing spaces count as nothing: at the end of the line the
  // stream is no longer good().
  bool HasMore() { return (words >> std::ws).good(); }

  std::string Word() {
    std::string word;
    if (!(words >> word)) throw PlaytestError("an argument is missing");
    return word;
  }

  // For paths and JSON, which may contain spaces. Blanks at both ends go, with the carriage return
  // of a Windows line ending: "my shot.png \r" gives "my shot.png".
  std::string Rest() {
    std::string rest;
    if (!std::getline(words >> std::ws, rest)) throw PlaytestError("an argument is missing");
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }

  double Number() { return ToNumber(Word()); }

  double Duration() {
    const double seconds = Number();
    if (seconds < 0) throw PlaytestError("frames cannot run backwards");
    return seconds;
  }

  // The braces matter: they fix the evaluation from left to right, so the first word is x.
  // Ordinary call arguments have no such order.
  Vec2 Point() { return Vec2{Number(), Number()}; }

  static double ToNumber(std::string_view word) {
    constexpr double limit = 1e15;
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" is refused. The negated comparison also refuses
    // NaN, for which every comparison is false, and infinity.
    if (error != std::errc() || end != word.end() || !(std::abs(number) < limit)) {
      throw PlaytestError(fmt::format("{} is not a usable number", word));
    }
    return number;
  }

 private:
  std::istringstream words;
};

Playtest::Keys ParseKeys(const std::string& text) {
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so meets
  // the same error as a list or a number.
  const Json object = Json::parse(text, nullptr, false);
  if (!object.is_object()) throw PlaytestError("the keys must be a JSON object");
  Playtest::Keys keys;
  for (const auto& [key, value] : object.items()) {
    // The slot is made before the type is known, so a null still leaves its key in the result,
    // with an empty value.
    auto& slot = keys[key];
    if (value.is_string()) {
      slot = value.get<std::string>();
    } else if (value.is_number_float()) {
      // The spelling decides the type: 1 is stored as an int and 1.0 as a float.
      slot = value.get<float>();
    } else if (value.is_number_integer() && value == SaturateToInt(value.get<double>())) {
      slot = value.get<int>();
    } else if (!value.is_null()) {
      throw PlaytestError(fmt::format("{} must be an int, a float, a string or null", key));
    }
  }
  return keys;
}

// By way of its shortest text, so that 0.8f reads 0.8.
Json ToJson(float value) { return Json::parse(fmt::format("{}", value)).get<double>(); }
// Takes the other types as they are; for a float the plain function above is preferred to this
// template.
Json ToJson(const auto& value) { return value; }

Json Spread(const std::vector<double>& ms) {
  return {{"median", Percentile(ms, 0.5)}, {"p99", Percentile(ms, 0.99)}};
}

void SetService(Outside& outside, const std::string& name, const std::string& value) {
  // Name and value are tested together, so a known service with a wrong value, such as "network
  // maybe", also ends in the error.
  const bool isSwitch = value == "on" || value == "off";
  const std::map<std::string, Consent::Region> regions{{"eea", Consent::Region::Eea},
                                                       {"other", Consent::Region::Other},
                                                       {"unknown", Consent::Region::Unknown}};
  if (name == "videos" && isSwitch) {
    outside.hasVideos = value == "on";
  } else if (name == "network" && isSwitch) {
    outside.hasNetwork = value == "on";
  } else if (name == "pictures" && isSwitch) {
    outside.canSavePictures = value == "on";
  } else if (name == "signin" && (value == "ok" || value == "fail")) {
    outside.signInSucceeds = value == "ok";
  } else if (name == "region" && regions.contains(value)) {
    outside.region = regions.at(value);
  } else {
    throw PlaytestError(fmt::format("there is no service {} that can be {}", name, value));
  }
}

// Carries out a command that has no answer of its own; false when `command` is none of those.
bool Act(Playtest& game, const std::string& command, Arguments& arguments) {
  if (command == "wait") {
    game.Wait(arguments.Duration());
  } else if (command == "shot") {
    game.Shot(arguments.Rest());
  } else if (command == "tap") {
    // Serves both "tap shop.back" and "tap 120 340". The first word becomes a number only when
    // another one follows.
    const std::string first = arguments.Word();
    arguments.HasMore() ? game.Tap(Vec2{Arguments::ToNumber(first), arguments.Number()}) : game.Tap(first);
  } else if (command == "press") {
    game.Press(arguments.Point());
  } else if (command == "move") {
    game.Move(arguments.Point());
  } else if (command == "release") {
    game.Release();
  } else if (command == "hold") {
    game.Press(arguments.Word());
  } else if (command == "slide") {
    // Read in a statement of its own, because the order in which two arguments of one call are
    // evaluated is not fixed. The drag and service commands do the same.
    const std::string to = arguments.Word();
    game.Slide(to, arguments.Duration());
  } else if (command == "drag") {
    const std::string from = arguments.Word();
    game.Drag(from, arguments.Word());
  } else if (command == "load") {
    game.Load(arguments.Word());
  } else if (command == "background") {
    game.Background(arguments.Number());
  } else if (command == "relaunch") {
    const double seconds = arguments.Number();
    game.Relaunch(seconds, arguments.HasMore() ? ParseKeys(arguments.Rest()) : Playtest::Keys{});
  } else if (command == "service") {
    const std::string name = arguments.Word();
    SetService(game.outside, name, arguments.Word());
  } else {
    // "quit" counts as carried out though nothing happens here, so it gets a plain "ok" and does
    // not reach the error in Ask().
    return command == "quit";
  }
  return true;
}

Json DescribeEvent(const PlatformEvent& event) {
  Json json{{"kind", event.kind}, {"name", event.name}};
  if (event.progress) json["progress"] = *event.progress;
  if (event.score) json["score"] = *event.score;
  if (event.reminder) json.update({{"delay", event.reminder->delay.count()}, {"body", event.reminder->body}});
  return json;
}

template <typename Items, typename Describe>
Json List(const Items& items, Describe describe) {
  // Starts as an array, so that no items give [] and not null.
  Json list = Json::array();
  for (const auto& item : items) list.push_back(describe(item));
  return list;
}

Json Describe(const Playtest::Control& control) {
  const Rect& box = control.box;
  // x and y are the centre, not a corner: a box from 100 to 180 across has x 140 and w 80.
  return {{"name", control.name},
          {"x", RoundToInt(box.Center().x)},
          {"y", RoundToInt(box.Center().y)},
          {"w", RoundToInt(box.Size().x)},
          {"h", RoundToInt(box.Size().y)}};
}

Json SavedKeys(const Preferences& prefs) {
  Json keys = Json::object();
  for (const auto& [key, value] : prefs.All())
    keys[key] = std::visit([](const auto& v) { return ToJson(v); }, value);
  return keys;
}

Json Ask(Playtest& game, const std::string& command, Arguments& arguments) {
  if (command == "scene") return {{"name", game.GetEngine().CurrentScene().Name()}};
  if (command == "controls") return {{"controls", List(game.Controls(), Describe)}};
  if (command == "keys") return {{"keys", SavedKeys(game.Prefs())}};
  if (command == "texts") {
    return {{"texts", List(game.Texts(), [](const auto& t) {
               return Json{{"name", t.name},
                           {"text", t.text},
                           {"fit", std::round(t.fit * 100) / 100},
                           {"lines", t.lines},
                           {"size", std::round(t.size * 10) / 10},
                           {"cut", t.isCut}};
             })}};
  }
  if (command == "events") return {{"events", List(game.Events(), DescribeEvent)}};
  if (command == "stats") {
    const Resources& resources = game.GetEngine().resources;
    return {{"objects", game.ObjectCount()},
            {"textureBytes", resources.TextureBytes()},
            {"missing", resources.Missing()}};
  }
  if (command == "render") {
    const Playtest::Timing timing = game.Render(arguments.Duration());
    return {{"frames", timing.frameMs.size()},
            {"frameMs", Spread(timing.frameMs)},
            {"updateMs", Spread(timing.updateMs)},
            {"drawCalls", timing.drawCalls}};
  }
  throw PlaytestError(fmt::format("there is no command {}", command));
}

}  // namespace

std::string Answer(Playtest& game, const std::string& commandLine) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(commandLine);
    const std::string command = arguments.Word();
    if (!Act(game, command, arguments)) answer.update(Ask(game, command, arguments));
  } catch (const PlaytestError& error) {
    // Replaces the whole answer, so a failed command carries no fields besides these two.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps everything on one line, and line breaks within strings are escaped.
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zib
