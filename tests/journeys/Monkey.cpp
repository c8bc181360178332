/*
 * Plays a Game by seeded random input and compares the save after a step with what it held before.
 * Step lets Act choose an action, splits the clock time it took into frames and jump, and ends in
 * Check, whose findings become the baseline for the next step. The action leaves marks behind for
 * this: whether it was a touch, how far it moved the clock, which keys it rewrote. Steps are noted
 * before they are carried out, so that Fail can print what led to a fault. The draws share one
 * generator, so adding, dropping or reordering one changes the rest of a seed's run.
 */
#include "journeys/Monkey.h"

#include <fmt/core.h>

#include <climits>

#include "pet/RoomNavigator.h"
#include "playtest/WayHome.h"
#include "shell/LoadAsync.h"
#include "shell/Loader.h"

namespace zib {
namespace {

using namespace std::chrono;

// Counts noted lines, not steps: the taps inside GoHome and a refusal take up lines of their own.
constexpr std::size_t trailLength = 40;
// A round that only waits, because no control is there, counts as a try too.
constexpr int homeTries = 80;
// Stock joins each name to a number from 1 to itemsPerStall to get the key of a count, such as
// "Fruit1" or "Special6": 42 keys in all.
constexpr std::array stalls{"Fruit", "Vegetable", "Drink", "Candy", "Dessert", "FastFood", "Special"};
constexpr int itemsPerStall = 6;
// The energy potion is never used up.
constexpr std::array usedPotions{"PotionFood", "PotionAll", "PotionBaby", "PotionAdult"};
// Keys worth spoiling beside those the save holds already.
constexpr std::array keyTargets{"Coins",
                                "Diamonds",
                                "Level",
                                "BarLevel",
                                "LevelProgress",
                                "sysString",
                                "Bonus",
                                "Bonus_Owed",
                                "Character_Grow",
                                "Travel_Timer",
                                "TravelCount",
                                "Wheel_Timer",
                                "WheelCount",
                                "Challenge_Index",
                                "Challenge_Timer",
                                "Challenge_Done",
                                "Stickers_Timer",
                                "Stickers_Won",
                                "Today",
                                "Today_Month",
                                "Level_Diamonds_Bonus",
                                "Character_BarFood",
                                "Character_BarJoy",
                                "Character_BarEnergy",
                                "Character_IsSleeping",
                                "Character_IsPlaying",
                                "Dirt_Time",
                                "Photo_Shot",
                                "Review_AskedDay",
                                "Rate",
                                "Level_Boost",
                                "Character_EnergyDiff",
                                "Character_JoyDiff"};
// A way out tried that often without leading anywhere is given up for a random control.
constexpr int triesPerWay = 4;

// "bedroom.lamp" gives "bedroom". A name without a dot comes back whole, since find then returns
// npos.
std::string_view Prefix(std::string_view name) { return name.substr(0, name.find('.')); }

// An end with a leading dot is a suffix, anything else must be the whole name: ".back" fits
// "bath.back", while "back" fits only "back".
bool EndsWith(std::string_view name, std::string_view end) {
  return end.starts_with('.') ? name.ends_with(end) : name == end;
}

// True for "Character_Custom_Hats3". The value is not looked at here; Check counts the item as
// owned only when it is 1.
bool IsOwnership(std::string_view key) {
  return key.find("_Custom_") != std::string_view::npos && key.find("Init") == std::string_view::npos;
}

bool IsSticker(std::string_view key) {
  return key.starts_with("Album") && key.find("_Notifs_Sticker") != std::string_view::npos;
}

// The type is lost in the text: the int -1 and the string "-1" look the same in the trail.
std::string Show(const Preferences::Value& value) {
  return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

// Values of all three kinds go to any key whatever type it normally has, so a number may turn into
// text. "2147483648" is one more than an int can hold. The size is spelled out and has to follow
// the list: with too few entries the rest would be default values.
const std::array<Preferences::Value, 16> oddValues{INT_MAX,
                                                   INT_MIN,
                                                   -1,
                                                   0,
                                                   1'000'000'000,
                                                   -100000,
                                                   2,
                                                   3.5f,
                                                   -1e30f,
                                                   1e30f,
                                                   -0.5f,
                                                   0.0f,
                                                   std::string(),
                                                   std::string("garbage"),
                                                   std::string("-1"),
                                                   std::string("2147483648")};

}  // namespace

// Adds up the figures of separate runs. The places are merged as a set, so one reached in several
// runs counts once.
MonkeyFigures& MonkeyFigures::operator+=(const MonkeyFigures& other) {
  steps += other.steps;
  secondsForward += other.secondsForward;
  secondsBack += other.secondsBack;
  secondsPlayed += other.secondsPlayed;
  backgrounds += other.backgrounds;
  relaunches += other.relaunches;
  oddKeysWritten += other.oddKeysWritten;
  homecomings += other.homecomings;
  reached.insert(other.reached.begin(), other.reached.end());
  return *this;
}

// The first Check takes the baseline: stickers and items already in the save are remembered, and
// the stock is counted. As foods and potions start at 0, a stocked save looks like a gain, which
// the stock tests let pass.
Monkey::Monkey(Game& game, std::uint64_t seed, bool writesOddKeys, Taps& taps)
    : game(game), random(seed), writesOddKeys(writesOddKeys), taps(taps) {
  Note(fmt::format("seed {}{}", seed, writesOddKeys ? ", odd keys" : ""));
  Check();
}

// The outside clock moves by the jump plus the frames run, so taking off the jump leaves the time
// played. A step that goes back 100 seconds and runs 2 seconds of frames shows a difference of
// -98; -98 + 100 gives 2 played, 2 forward and 100 back.
bool Monkey::Step() {
  ++figures.steps;
  const Instant before = game.outside.now;
  // Cleared for each step, since only MoveClock sets it and an old jump would falsify the time of
  // a step without one.
  jumped = 0;
  try {
    Act();
  } catch (const PlaytestError& refused) {
    // A refusal by the playtest is no fault of the game: it is noted, and the step goes on to its
    // checks. Any other exception ends the run.
    Note(fmt::format("  refused: {}", refused.what()));
  } catch (const std::exception& error) {
    return Fail(fmt::format("threw: {}", error.what()));
  }
  const double ran = duration<double>(game.outside.now - before).count() - jumped;
  figures.secondsPlayed += ran;
  figures.secondsForward += ran + std::max(jumped, 0.0);
  figures.secondsBack += std::max(-jumped, 0.0);
  return Check();
}

// One roll of 100 picks the action: 55 tap a control, 12 tap any point, 8 swipe, 5 drag, 10 wait,
// 8 move the clock and 2 go home. A branch that lacks its controls falls through to the next, so
// with an empty screen rolls 0 to 54 tap a point, and with fewer than two controls 75 to 79 wait.
void Monkey::Act() {
  const std::vector<Playtest::Control> controls = game.Controls();
  Look(controls);
  // Check lets a touch use up one potion. Waiting and moving the clock take this back, as no
  // potion may go by itself.
  wasTouch = true;
  const int roll = std::uniform_int_distribution(0, 99)(random);
  const auto chance = [&](double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  if (roll < 55 && !controls.empty()) {
    TapControl(controls);
  } else if (roll < 67) {
    const glm::ivec2 size = PlaytestDef{}.size;
    const Vec2 at{chance(0, size.x), chance(0, size.y)};
    Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
    game.Tap(at);
  } else if (roll < 75) {
    Swipe();
  } else if (roll < 80 && controls.size() > 1) {
    // Both ends are drawn independently, so a control may be dragged onto itself.
    std::uniform_int_distribution<std::size_t> pick(0, controls.size() - 1);
    const std::string& from = controls[pick(random)].name;
    const std::string& to = controls[pick(random)].name;
    Note(fmt::format("drag {} {}", from, to));
    game.Drag(from, to);
  } else if (roll < 90) {
    wasTouch = false;
    // One wait in ten is long, half a minute to two minutes; the others stay under eight seconds.
    const double seconds = roll == 89 ? chance(30, 120) : chance(0.2, 8);
    Note(fmt::format("wait {:.1f}", seconds));
    game.Wait(seconds);
  } else if (roll < 98) {
    wasTouch = false;
    MoveClock();
  } else {
    GoHome();
  }
}

// Because taps is shared between monkeys, the choice depends on what earlier ones tapped as well
// as on the seed; repeating a run needs the same counts.
void Monkey::TapControl(const std::vector<Playtest::Control>& controls) {
  // Half the time the control tapped least so far, so that the monkey goes deep as well as wide.
  const Playtest::Control* chosen =
      &controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)];
  if (std::bernoulli_distribution(0.5)(random)) {
    for (const Playtest::Control& control : controls) {
      // The strict comparison keeps the random pick when it is already among the least tapped. A
      // name not met before is entered with 0 and so comes first.
      if (taps[control.name] < taps[chosen->name]) chosen = &control;
    }
  }
  ++taps[chosen->name];
  Note("tap " + chosen->name);
  game.Tap(chosen->name);
}

void Monkey::Swipe() {
  const glm::ivec2 size = PlaytestDef{}.size;
  const auto point = [&] {
    return Vec2{std::uniform_real_distribution<float>(0, static_cast<float>(size.x))(random),
                std::uniform_real_distribution<float>(0, static_cast<float>(size.y))(random)};
  };
  const Vec2 from = point();
  const Vec2 to = point();
  const double seconds = std::uniform_real_distribution(0.05, 0.8)(random);
  Note(fmt::format("swipe {:.0f} {:.0f} to {:.0f} {:.0f} in {:.2f}", from.x, from.y, to.x, to.y, seconds));
  game.Press(from).Slide(to, seconds).Release();
}

// Seconds to move the clock by, negative for back. Of 40 kinds, 14 give up to two minutes, 10 give
// 1 to 12 hours, 8 give 1 to 10 days, 7 go back by a minute to two days, and a single one goes
// back 30 to 120 days.
double Monkey::RandomJump() {
  constexpr double hour = 3600;
  constexpr double day = 24 * hour;
  const int kind = std::uniform_int_distribution(0, 39)(random);
  const auto within = [&](double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  if (kind < 14) return within(0, 120);
  if (kind < 24) return within(hour, 12 * hour);
  if (kind < 32) return within(day, 10 * day);
  if (kind < 39) return -within(60, 2 * day);
  return -within(30 * day, 120 * day);
}

void Monkey::MoveClock() {
  const double seconds = RandomJump();
  // Set before the game is called, as Step subtracts it from the time that went by.
  jumped = seconds;
  if (std::bernoulli_distribution(0.5)(random)) {
    ++figures.backgrounds;
    Note(fmt::format("background {:.0f}", seconds));
    game.Background(seconds);
    return;
  }
  ++figures.relaunches;
  Playtest::Keys keys;
  if (writesOddKeys && std::bernoulli_distribution(0.6)(random)) WriteOddKeys(keys);
  std::string written;
  // A key without a value is shown as null. This text hides the member of the same name, which
  // WriteOddKeys has already brought up to date.
  for (const auto& [key, value] : keys) written += fmt::format(" {}={}", key, value ? Show(*value) : "null");
  Note(fmt::format("relaunch {:.0f}{}", seconds, written));
  game.Relaunch(seconds, keys);
}

// Picks one to three keys and gives each an odd value or, one time in ten, none. A key that is
// both a target and in the save stands in the list twice and is drawn twice as often. If a key is
// drawn again, the later choice wins, though both are counted.
void Monkey::WriteOddKeys(Playtest::Keys& keys) {
  std::vector<std::string> candidates(keyTargets.begin(), keyTargets.end());
  for (const auto& [key, value] : game.Prefs().All()) candidates.push_back(key);
  const int count = std::uniform_int_distribution(1, 3)(random);
  for (int i = 0; i < count; ++i) {
    const std::string& key =
        candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
    if (std::bernoulli_distribution(0.1)(random)) {
      keys[key] = std::nullopt;
      written.erase(key);
    } else {
      const Value& value =
          oddValues[std::uniform_int_distribution<std::size_t>(0, oddValues.size() - 1)(random)];
      keys[key] = value;
      written[key] = value;
    }
    // What the game promised about this key no longer holds once it is overwritten. Left in place,
    // the old entry would make the next Check blame the game for the monkey's own change.
    owned.erase(key);
    stickers.erase(key);
    ++figures.oddKeysWritten;
  }
  // Any of these keys may be a food, a potion or the meal count, so the next Check skips the stock
  // comparison once and only takes a new baseline.
  isRebased = true;
}

bool Monkey::GoHome() {
  // The tutorial leads the way by itself until it is over.
  if (game.Int("Tuto") == 1 || game.Int("IsCoppa") == 0) return true;
  Note("go home");
  // Counted by name and only for this trip, so a way given up now gets its tries back next time.
  std::map<std::string, int, std::less<>> tried;
  for (int tries = 0; tries < homeTries; ++tries) {
    if (IsInLivingRoom(game)) {
      ++figures.homecomings;
      return true;
    }
    const std::vector<Playtest::Control> controls = game.Controls();
    Look(controls);
    if (controls.empty()) {
      Note("  wait 1");
      game.Wait(1);
      continue;
    }
    const Playtest::Control* chosen = nullptr;
    // The order of waysOut is the order of preference: an earlier way wins wherever its control
    // stands in the list, and within one way the first control that fits is taken.
    for (const char* way : waysOut) {
      for (const Playtest::Control& control : controls) {
        if (!chosen && EndsWith(control.name, way) && tried[control.name] < triesPerWay) chosen = &control;
      }
    }
    if (!chosen)
      chosen = &controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)];
    ++tried[chosen->name];
    Note("  tap " + chosen->name);
    // The pause gives the screen time to change before the controls are read again.
    game.Tap(chosen->name).Wait(0.6);
  }
  return Fail(fmt::format("the living room is out of reach in {} taps", homeTries));
}

// Called before an action, so it records where the last one led. RoomNavigator is looked up in the
// home scene alone; elsewhere only the scene and the prefixes are recorded.
void Monkey::Look(const std::vector<Playtest::Control>& controls) {
  const std::string scene(game.GetEngine().CurrentScene().Name());
  figures.reached.insert(scene);
  const auto* const navigator = scene == homeScene ? game.TryFind<RoomNavigator>() : nullptr;
  if (navigator) {
    // Indexed by the number behind the navigator's current room, so the names must stay in the
    // order of that enum.
    constexpr std::array rooms{"living", "kitchen", "bathroom", "bedroom"};
    figures.reached.insert(fmt::format("room.{}", rooms[static_cast<int>(navigator->Current())]));
  }
  for (const Playtest::Control& control : controls) figures.reached.insert(std::string(Prefix(control.name)));
}

// True while a key still holds exactly what the monkey wrote, type included. Once the game stores
// another value there, the key is judged like the rest.
bool Monkey::IsOurs(std::string_view key) const {
  const auto found = written.find(key);
  const auto& all = game.Prefs().All();
  const auto saved = all.find(key);
  return found != written.end() && saved != all.end() && saved->second == found->second;
}

// Negative counts are taken as 0, so a spoilt key cannot hide a loss in another. The sum is capped
// because two keys spoilt with INT_MAX would already be more than the result can hold.
int Monkey::Stock(bool ofPotions) const {
  Preferences& prefs = game.Prefs();
  long total = 0;
  if (ofPotions) {
    for (const char* key : usedPotions) total += std::max(prefs.Int(key), 0);
  } else {
    for (const char* stall : stalls) {
      for (int item = 1; item <= itemsPerStall; ++item)
        total += std::max(prefs.Int(fmt::format("{}{}", stall, item)), 0);
    }
  }
  return static_cast<int>(std::min<long>(total, INT_MAX));
}

// A fault returns at once and leaves the baseline as it was; only a check that passes gets to
// renew it.
bool Monkey::Check() {
  Preferences& prefs = game.Prefs();
  for (const char* balance : {"Coins", "Diamonds"}) {
    if (prefs.Int(balance) < 0 && !IsOurs(balance))
      return Fail(fmt::format("{} is {}", balance, prefs.Int(balance)));
  }
  // The balance on show is held by the Loader apart from the save, so it is tested too, and
  // without the exception for keys the monkey wrote.
  const auto* const loader =
      game.GetEngine().CurrentScene().Name() == homeScene ? game.TryFind<Loader>() : nullptr;
  if (loader && (loader->Coins() < 0 || loader->Diamonds() < 0))
    return Fail(
        fmt::format("the balance shows {} coins and {} diamonds", loader->Coins(), loader->Diamonds()));
  for (const std::string& key : owned) {
    if (prefs.Int(key) != 1) return Fail(fmt::format("{} was owned and is now {}", key, prefs.Int(key)));
  }
  for (const auto& [key, state] : stickers) {
    if (prefs.Int(key) < state)
      return Fail(fmt::format("{} went back from {} to {}", key, state, prefs.Int(key)));
  }
  const int nowFoods = Stock(false);
  const int nowPotions = Stock(true);
  const int nowMeals = prefs.Int("feeder");
  if (!isRebased) {
    // Each food that goes has to be matched by a meal: from 504 to 502 foods while "feeder" goes
    // from 10 to 11 is 2 against 1, a fault. Buying food makes the left side negative.
    if (foods - nowFoods > nowMeals - meals)
      return Fail(fmt::format("{} food went without {} meals", foods - nowFoods, nowMeals - meals));
    // After a touch 5 potions may become 4, but not 3. After a wait or a clock move even one
    // missing is a fault.
    if (potions > nowPotions && (!wasTouch || potions - nowPotions > 1))
      return Fail(fmt::format("{} potions went in one step", potions - nowPotions));
  }
  isRebased = false;
  foods = nowFoods;
  potions = nowPotions;
  meals = nowMeals;
  // Renews what the next check relies on. Values the monkey wrote are passed over, as the game
  // never granted them. Items stay in owned until WriteOddKeys takes them out, and stickers keep
  // their latest state, which may rise but not fall.
  for (const auto& [key, value] : prefs.All()) {
    const int* number = std::get_if<int>(&value);
    if (!number || IsOurs(key)) continue;
    if (IsOwnership(key) && *number == 1) owned.insert(key);
    if (IsSticker(key)) stickers[key] = *number;
  }
  return true;
}

void Monkey::Note(const std::string& step) {
  trail.push_back(step);
  if (trail.size() > trailLength) trail.pop_front();
}

// ADD_FAILURE records the fault without leaving the function, so the false returned here is what
// tells the callers to stop.
bool Monkey::Fail(const std::string& fault) {
  std::string steps;
  for (const std::string& step : trail) steps += "\n  " + step;
  ADD_FAILURE() << fault << " after step " << figures.steps << " in "
                << game.GetEngine().CurrentScene().Name() << "; the last steps:" << steps;
  return false;
}

}  // namespace zib
