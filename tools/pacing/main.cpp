// Plays three short visits a day, as a child would, and prints how the level, the coins, the diamonds and
// the things owned grow. It changes the game by touch only; it looks at whatever it likes.
#include <fmt/core.h>
#include <unistd.h>

#include <cmath>
#include <random>
#include <ranges>
#include <regex>

#include "app/CommandLine.h"
#include "minigames/frame/LoaderGame.h"
#include "minigames/memory/MemoryGameManager.h"
#include "playtest/Playtest.h"

namespace zib {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view usage = "Usage: zib-pacing [--days 90] [--seed 1] [--save DIR] [--verbose]\n";
constexpr double hour = 3600;
// The visits start at these hours of the day; the evening one puts the pet to bed.
constexpr std::array visitHours{8.0, 13.0, 19.0};
// A visit's mini-game ends here even when the player is still doing well.
constexpr double longestGame = 90;

// What closes the panels that come up by themselves, in the order that they are tried.
constexpr std::array panelButtons{"daily.ok",   "day7.take",   "dressing.back", "gift.open",    "gift.close",
                                  "bonus.ok",   "levels.back", "noCoins.close", "over.home",    "market.back",
                                  "teeth.back", "bath.back",   "funfair.back",  "travel.claim", "travel.back",
                                  "city.back",  "games.back",  "shop.back"};

// A simulated player that lives for the whole run. The errands reach their screens through Room(),
// which calls Settle() first, so an errand may start with a panel still open. Steps whose button
// cannot be reached are mostly skipped; a room that cannot be entered throws.
class Child {
 public:
  Child(Playtest& game, std::uint64_t seed) : game(game), random(seed) {}

  // `visit` is an index into visitHours, so 2 is the evening: a second game, the wheel, a trip in
  // about three evenings of ten, and bed. PutToBed() comes after the other errands because they
  // need the pet awake; Wake() undoes it at the next visit.
  void Visit(int visit) {
    Settle();
    Wake();
    Stroke();
    Feed();
    Wash();
    Brush();
    PlayMemory();
    if (visit == 2) PlayMemory();
    Shop();
    if (visit == 2) {
      SpinTheWheel();
      if (Chance(0.3)) Travel();
      PutToBed();
    }
    Settle();
  }

  int firstLevelUpSeconds = -1;

 private:
  PetState& Pet() { return game.GetApp().GetPetState(); }
  // Draws from [0, 1), so a share of 0.85 holds in about 85 of 100 calls. Each call advances
  // `random`, so a call added or removed shifts the later choices made with the same seed.
  bool Chance(double share) { return std::uniform_real_distribution<>(0, 1)(random) < share; }

  // Closes what came up by itself and waits out a ceremony, until the rooms can be reached again.
  void Settle() {
    // The bound keeps a panel that will not close from looping forever. Running out of steps is
    // not reported here; Room() notices it when its button is still out of reach.
    for (int step = 0; step < 60; ++step) {
      // Takes the first reachable name in array order. With both travel.claim and travel.back in
      // reach, the claim is tapped first and the way back in a later step.
      const auto* const button =
          std::ranges::find_if(panelButtons, [&](const char* name) { return game.CanReach(name); });
      if (button != panelButtons.end()) {
        game.Tap(*button).Wait(1);
      } else if (game.CanReach("room.living")) {
        // Tested only after the known buttons, so a panel that leaves the room buttons in reach is
        // still closed before the visit goes on.
        return;
      } else if (const auto closer = Closer()) {
        game.Tap(*closer).Wait(1);
      } else {
        game.Wait(1);
      }
    }
  }

  // Any other panel's way out.
  std::optional<std::string> Closer() {
    // The outer loop runs over the controls, so the first control with any of the three endings
    // wins, whichever ending it has. deco.back is not in panelButtons and is found this way.
    for (const Playtest::Control& control : game.Controls()) {
      for (const std::string_view end : {".ok", ".close", ".back"}) {
        if (control.name.ends_with(end)) return control.name;
      }
    }
    return std::nullopt;
  }

  void Room(std::string_view room) {
    Settle();
    const std::string button = fmt::format("room.{}", room);
    // Settle() may have given up. The scene and its controls go into the message because they show
    // what is in the way; neither Child nor Main() catches the error, so it ends the run.
    if (!game.CanReach(button)) {
      std::string shown;
      for (const auto& control : game.Controls()) shown += " " + control.name;
      throw PlaytestError(fmt::format("stuck in {} with{}", game.GetEngine().CurrentScene().Name(), shown));
    }
    game.Tap(button).Wait(1);
  }

  void Wake() {
    if (!game.Shows("pet.asleep")) return;
    Room("bedroom");
    if (game.CanReach("bedroom.light")) game.Tap("bedroom.light").Wait(2);
    if (game.CanReach("pet.asleep")) game.Tap("pet.asleep").Wait(2);
  }

  void Stroke() {
    Room("living");
    // Joy is read again before each stroke, so the stroking stops at 0.9 or after four strokes,
    // whichever comes first.
    for (int stroke = 0; stroke < 4 && Pet().needs.joyNow < 0.9f && game.CanReach("pet.hip"); ++stroke)
      game.Press("pet.hip").Slide("pet.head", 0.5).Slide("pet.hip", 0.5).Release().Wait(0.5);
  }

  // Buys fruit for the meals that the pet still needs, and feeds it until it is nearly full.
  void Feed() {
    Room("kitchen");
    // Counts a meal as 0.2 of food and aims for 0.9. At 0.35 the gap is 0.55, or 2.75 meals,
    // rounded up to 3. A pet above 0.9 gives zero or less, and the visit to the kitchen ends
    // there.
    const int meals = static_cast<int>(std::ceil((0.9f - Pet().needs.foodNow) / 0.2f));
    if (meals <= 0) return;
    if (game.CanReach("kitchen.market")) {
      game.Tap("kitchen.market").Wait(1);
      for (int meal = 0; meal < meals; ++meal) {
        // Alternates between two fruits: three meals ask for Fruit3, Fruit4 and Fruit3. The coins
        // are read again for each one, since the purchase before may have lowered them.
        const std::string fruit = fmt::format("market.Fruit{}", 3 + meal % 2);
        if (game.CanReach(fruit) && game.Int("Coins") >= 10) game.Tap(fruit).Wait(0.5);
      }
      Settle();
      if (game.CanReach("market.back")) game.Tap("market.back").Wait(1);
    }
    // Feeding stops at 0.8, a little under the 0.9 that the shopping aims for. The twelve attempts
    // bound the loop when nothing in the kitchen raises the level.
    for (int attempt = 0; attempt < 12 && Pet().needs.foodNow < 0.8f; ++attempt) {
      Settle();
      if (!game.CanReach("food.item")) game.Tap("room.kitchen").Wait(1);
      const float before = Pet().needs.foodNow;
      if (game.CanReach("food.item") && game.Shows("pet.mouth"))
        game.Drag("food.item", "pet.mouth").Wait(1.5);
      // Food that did not rise means this dish was not eaten, so the next one is brought up for
      // the following attempt. The level is compared with `before`, not with a fixed step, so any
      // rise counts as a meal.
      if (Pet().needs.foodNow <= before && game.CanReach("food.next")) game.Tap("food.next").Wait(0.5);
    }
  }

  void Wash() {
    if (!Pet().dirt.isDirt) return;
    Room("bathroom");
    game.Tap("bathroom.bath").Wait(1);
    for (int rub = 0; rub < 3 && game.CanReach("bath.sponge"); ++rub)
      game.Drag("bath.sponge", "pet.head").Wait(0.5);
    // The shower is held down for three seconds and then let go; a tap would release it at once.
    if (game.CanReach("bath.shower")) game.Press("bath.shower").Wait(3).Release().Wait(0.5);
    Settle();
  }

  void Brush() {
    if (!Pet().teeth.IsAnyDirt()) return;
    Room("bathroom");
    game.Tap("bathroom.teeth").Wait(1);
    // Each row is one unbroken touch: press the brush, go left and right three times in 1.5
    // seconds, release. The brush must be in reach again before the second row starts.
    for (const char* row : {"Up", "Down"}) {
      if (!game.CanReach("teeth.brush")) break;
      game.Press("teeth.brush");
      for (int stroke = 0; stroke < 3; ++stroke)
        game.Slide(fmt::format("teeth.{}Left", row), 0.25).Slide(fmt::format("teeth.{}Right", row), 0.25);
      game.Release().Wait(0.5);
    }
    // The spots are numbered from 1 to 8. Only those that still show after the brushing get the
    // laser, one drag each.
    for (int spot = 1; spot <= 8; ++spot) {
      const std::string name = fmt::format("teeth.spot{}", spot);
      if (game.Shows(name) && game.CanReach("teeth.laser")) game.Drag("teeth.laser", name).Wait(0.5);
    }
    Settle();
  }

  // Remembers most tiles and now and then taps a wrong one, until the lives run out.
  void PlayMemory() {
    Room("living");
    game.Tap("room.games").Wait(0.5);
    if (!game.CanReach("games.memory")) return Settle();
    game.Tap("games.memory").Wait(1);
    const double start = Now();
    // The limit is 90 + 30 = 120 seconds. Up to 90 the child plays to win, and the last 30 are for
    // losing on purpose; after that the loop ends even if the game is not over.
    while (!game.Shows("over") && Now() - start < longestGame + 30) {
      // The offer to continue is left alone: the child waits a second at a time and taps nothing
      // until it has gone.
      if (game.CanReach("continue.video")) {
        game.Wait(1);
        continue;
      }
      auto& manager = game.Find<MemoryGameManager>();
      if (manager.TakesTaps() && Now() - start < longestGame) {
        // Rolled once per tap. True looks for the first white tile not yet turned, false for the
        // first other one. If there is none, nothing is tapped and the pass only waits.
        const bool right = Chance(0.85);
        for (const Handle<MemoryBlock>& block : game.Find<MemoryBlockGenerator>().Blocks()) {
          if (block->isWhite == right && !block->IsRotated()) {
            game.Tap(block->GetObject().name);
            // One tile per pass, so TakesTaps() is asked again before the next tap.
            break;
          }
        }
        game.Wait(0.6);
      } else if (manager.TakesTaps()) {
        // Enough for now: taps wrong tiles to end the game.
        for (const Handle<MemoryBlock>& block : game.Find<MemoryBlockGenerator>().Blocks()) {
          if (!block->isWhite && !block->IsRotated()) {
            game.Tap(block->GetObject().name);
            break;
          }
        }
        game.Wait(0.3);
      } else {
        game.Wait(0.2);
      }
    }
    game.Wait(1.5);
    if (game.CanReach("over.home")) game.Tap("over.home").Wait(1);
    Settle();
  }

  // Looks through a few tabs of the wardrobe, or of a room's decoration, and buys the first new thing that it
  // can afford.
  void Shop() {
    constexpr std::array rooms{"living", "kitchen", "bathroom", "bedroom"};
    // Odd calls go to the wardrobe and even ones to a room. Calls 2, 4, 6 and 8 give rooms[1],
    // [2], [3] and [0]: kitchen, bathroom, bedroom, living; then the round starts again.
    const bool isDeco = ++shopping % 2 == 0;
    Room(isDeco ? rooms[shopping / 2 % rooms.size()] : "living");
    game.Tap("room.shop").Wait(0.5);
    const std::string shop = isDeco ? "deco" : "dressing";
    if (!game.CanReach("shop." + shop)) return Settle();
    game.Tap("shop." + shop).Wait(1);
    std::vector<std::string> tabs;
    // The names are copied before anything is tapped, because a tap can change which controls
    // there are. The back button and the tab bar share the prefix but are not tabs.
    for (const Playtest::Control& control : game.Controls()) {
      if (control.name.starts_with(shop + ".") && control.name != shop + ".back" &&
          control.name != shop + ".tabs")
        tabs.push_back(control.name);
    }
    std::ranges::shuffle(tabs, random);
    for (const std::string& tab : tabs | std::views::take(3)) {
      if (!game.CanReach(tab)) continue;
      game.Tap(tab).Wait(0.5);
      for (int item = 0; item < 40 && game.CanReach("item.next"); ++item) {
        if (TryToBuy()) {
          game.Wait(1);
          // One purchase ends the shopping for this visit.
          return Settle();
        }
        // Asked again because the taps in TryToBuy() may have changed the screen since the loop
        // condition was tested.
        if (!game.CanReach("item.next")) break;
        game.Tap("item.next").Wait(0.2);
      }
    }
    Settle();
  }

  bool TryToBuy() {
    if (!game.CanReach("item.buy")) return false;
    const std::string price = game.TextOf("item.price");
    // Only bare digits count as a price. An empty text or a word such as "free" is turned down
    // here, before std::stoi would throw on it.
    if (price.empty() || price.find_first_not_of("0123456789") != std::string::npos) return false;
    const int cost = std::stoi(price);
    const int coins = game.Int("Coins"), diamonds = game.Int("Diamonds");
    if (cost > coins) return false;
    game.Tap("item.buy").Wait(0.5);
    if (game.CanReach("unlock.confirm")) game.Tap("unlock.confirm").Wait(0.5);
    if (game.CanReach("noCoins.close")) game.Tap("noCoins.close").Wait(0.5);
    // Success is judged by the balances and not by the taps. Coins going from 120 to 70 mean a
    // purchase; if a panel refused it and both balances stand still, the answer is false and
    // Shop() moves to the next item.
    return game.Int("Coins") < coins || game.Int("Diamonds") < diamonds;
  }

  void SpinTheWheel() { InTheCity("city.casino", "wheel.spin", 12); }
  // Goes on the trip that is free again.
  void Travel() { InTheCity("city.travel", "travel.go", 20); }

  // Enters a building of the city and taps its one button, if it is there, for so many seconds.
  void InTheCity(std::string_view building, std::string_view button, double seconds) {
    Room("living");
    game.Tap("room.city").Wait(2);
    if (!game.CanReach(building)) return Settle();
    game.Tap(building).Wait(2);
    // `seconds` must cover what the button sets off, since Settle() starts closing panels right
    // afterwards.
    if (game.CanReach(button)) game.Tap(button).Wait(seconds);
    Settle();
  }

  void PutToBed() {
    Room("bedroom");
    if (game.CanReach("bedroom.lamp")) game.Tap("bedroom.lamp").Wait(3);
  }

  // Reads the game's own clock, the one that the visits are scheduled by, so time limits count
  // played time.
  double Now() const { return std::chrono::duration<double>(game.outside.now.time_since_epoch()).count(); }

  Playtest& game;
  std::mt19937_64 random;
  // Counts the calls of Shop() over the whole run; starting it anew at each visit would send the
  // child to the wardrobe every time.
  int shopping = 0;
};

int OwnedItems(Playtest& game) {
  static const std::regex item{"^(Character|Kitchen|Bathroom|Bedroom|Living)_Custom_[A-Za-z]+[0-9]+$"};
  int owned = 0;
  for (const auto& [key, value] : game.Prefs().All()) {
    // The pattern covers the whole key, so Kitchen_Custom_Table3 counts when it holds the int 1
    // and not when it holds 0. The type is tested first because std::get throws on another one.
    if (std::regex_match(key, item) && std::holds_alternative<int>(value) && std::get<int>(value) == 1)
      ++owned;
  }
  return owned;
}

// Seconds since the clock's epoch; Main() uses them only for differences.
double Seconds(const Playtest& game) {
  return std::chrono::duration<double>(game.outside.now.time_since_epoch()).count();
}

int Main(CommandLine line) {
  int days = 90;
  bool isVerbose = false;
  PlaytestDef def;
  // The hour must agree with visitHours[0], because the other visits are placed relative to this
  // first morning.
  def.now = "2026-03-04T08:00:00";
  def.drawsFirstFrame = false;
  while (line.Next()) {
    if (line.Is("--help")) {
      fmt::print("{}", usage);
      return EXIT_SUCCESS;
    }
    if (line.Is("--verbose")) {
      isVerbose = true;
    } else if (line.Is("--days")) {
      days = static_cast<int>(line.Number());
    } else if (line.Is("--seed")) {
      def.seed = static_cast<std::uint64_t>(line.Number());
    } else if (line.Is("--save")) {
      def.save = line.Text();
    } else {
      line.Reject();
    }
  }
  // The process id gives each run a folder of its own, so runs side by side do not share a save.
  if (def.save.empty())
    def.save = std::filesystem::temp_directory_path() / fmt::format("zib-pacing-{}", getpid());
  std::filesystem::remove_all(def.save);
  std::filesystem::create_directories(def.save);

  Playtest game(def);
  game.Relaunch(0, PastFirstRun({{"Bonus", 0}}));
  Child child(game, def.seed);
  const double morning = Seconds(game);
  // Taken after the relaunch, so things owned from the start do not count as growth.
  const int ownedAtStart = OwnedItems(game);
  fmt::print("| day | level | coins | diamonds | items |\n|---|---|---|---|---|\n");
  for (int day = 1; day <= days; ++day) {
    for (std::size_t visit = 0; visit < visitHours.size(); ++visit) {
      // For day 2 and visit 1 this is 24 + (13 - 8) = 29 hours after the first morning.
      const double start = morning + (day - 1) * 24 * hour + (visitHours[visit] - visitHours[0]) * hour;
      // The very first visit uses the game as already launched. If a visit ran past the start of
      // the next one, the difference is negative and becomes 0, so the next follows at once.
      if (day > 1 || visit > 0) game.Relaunch(std::max(0.0, start - Seconds(game)));
      const int points = game.Int("BarLevel"), coins = game.Int("Coins");
      child.Visit(static_cast<int>(visit));
      if (isVerbose)
        fmt::print("day {} at {:.0f} h: {:.0f} s, {:+} points, {:+} coins, level {}\n", day,
                   visitHours[visit], Seconds(game) - start, game.Int("BarLevel") - points,
                   game.Int("Coins") - coins, game.Int("Level"));
    }
    fmt::print("| {} | {} | {} | {} | {} |\n", day, game.Int("Level"), game.Int("Coins"),
               game.Int("Diamonds"), OwnedItems(game) - ownedAtStart);
    // Shows each day as soon as it is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
  }
  std::filesystem::remove_all(def.save);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zib

int main(int count, char** arguments) { return zib::RunProgram(count, arguments, zib::Main); }
