/*
 * Times the launch and the frames of the scenarios and holds them against those of a bare window
 * on the same machine. Main either hands over to Soak or takes the floor and then each scenario.
 * MedianOf repeats a measurement, and RunApart puts each one into a child process that sends its
 * Figures back through a pipe. Report prints a row and names the budgets missed, which decide the
 * exit code.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "app/CommandLine.h"
#include "bench/Floor.h"
#include "bench/Scenarios.h"
#include "bench/Soak.h"
#include "engine/core/FatalError.h"
#include "engine/space/Stage3D.h"
#include "minigames/frame/LoaderGame.h"

namespace zib {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::string_view usage =
    "Usage: zib-bench [--size 540x960] [--runs 3] [--only NAME]\n"
    "       zib-bench [--size 540x960] --soak MINUTES\n";
constexpr int floorFrames = 200;

// A launch and a frame's 99th percentile are held against the floor's launch and median frame.
constexpr double launchBudget = 2;
// `frame` is a multiple of the floor's median frame, the others are plain limits. With a floor of
// 2 ms, a 2D scene may take 8 ms at its 99th percentile and a 3D scene 12.
struct FrameBudget {
  double frame, updateMs, drawCalls;
};
constexpr FrameBudget budget2D{4, 0.5, 40};
constexpr FrameBudget budget3D{6, 1, 60};
constexpr double memoryBudgetMb = 120;
// One frame at 40 a second: a browse step, or any frame of the first second after entering a screen.
constexpr double stepBudgetMs = 25;
constexpr double firstSecond = 1;

// Crosses the pipe in RunApart as raw bytes, so it has to stay free of strings, vectors and other
// members that point into the child's memory. Beyond the first seven, which Summarize fills by
// position, a 0 means not measured, and Report then leaves the line out.
struct Figures {
  double launchMs, frameMs, frameP99Ms, updateMs, updateP99Ms, drawCalls, peakMb;
  // The slowest browse step, by the clock and by the main thread's processor time.
  double stepMs = 0, stepCpuMs = 0;
  // Before and after browsing everything.
  double textureMb = 0, textureAfterMb = 0;
  // From the launcher's tap to the game's first frame, and from leaving it to the home scene's.
  double enterMs = 0, leaveMs = 0;
  // From the touch that opens a screen to its first frame.
  double openMs = 0;
  // The slowest frame of the first second of a game, or of a screen that was opened.
  double firstFramesMs = 0;
  bool is3D = false;
};

// ru_maxrss is the peak of the whole process, in kilobytes on Linux, hence the 1024. It is read at
// this moment, so what a scenario takes while browsing afterwards is not in it.
Figures Summarize(double launchMs, const Playtest::Timing& timing) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {launchMs,
          Percentile(timing.frameMs, 0.5),
          Percentile(timing.frameMs, 0.99),
          Percentile(timing.updateMs, 0.5),
          Percentile(timing.updateMs, 0.99),
          static_cast<double>(timing.drawCalls),
          static_cast<double>(usage.ru_maxrss) / 1024};
}

// In a process of its own, so that the launch is a real one and the peak memory is this run's alone.
Figures RunApart(const std::function<Figures()>& measure) {
  std::array<int, 2> ends{};
  // Text still in the buffer would be copied into the child and could be printed twice.
  std::fflush(stdout);
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) throw FatalError("cannot start a run");
  Figures figures{};
  if (child == 0) {
    close(ends[0]);
    figures = measure();
    // _exit skips the exit handlers and static destructors, which are the parent's to run.
    _exit(write(ends[1], &figures, sizeof figures) != sizeof figures);
  }
  // The parent's copy of the writing end has to go, or the read below would wait forever for a
  // child that died without writing. With it closed, the read returns 0 and the run counts as
  // failed.
  close(ends[1]);
  const bool isWhole = read(ends[0], &figures, sizeof figures) == sizeof figures;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!isWhole) throw FatalError("a run failed");
  return figures;
}

// Each figure gets a median of its own, so the result may combine several runs. With 4 runs it is
// the third smallest, at index 2. `count` must be at least 1.
Figures MedianOf(int count, const std::function<Figures()>& run) {
  std::vector<Figures> runs(count);
  std::ranges::generate(runs, run);
  Figures median = runs.front();
  // Whatever is not listed comes from the first run: `is3D`, and the two texture figures, which
  // have to be from the same run to be compared.
  for (const auto figure :
       {&Figures::launchMs, &Figures::frameMs, &Figures::frameP99Ms, &Figures::updateMs,
        &Figures::updateP99Ms, &Figures::drawCalls, &Figures::peakMb, &Figures::stepMs, &Figures::stepCpuMs,
        &Figures::enterMs, &Figures::leaveMs, &Figures::openMs, &Figures::firstFramesMs}) {
    std::ranges::sort(runs, {}, figure);
    median.*figure = runs[runs.size() / 2].*figure;
  }
  return median;
}

Figures MeasureFloor(glm::ivec2 size) {
  const auto start = Steady::now();
  Floor floor(size);
  floor.Draw();
  const double launchMs = MsSince(start);
  // Floor draws this many layers but does not report them, so the number has to follow its
  // `layers`.
  Playtest::Timing timing{.drawCalls = 3};
  for (int frame = 0; frame < floorFrames; ++frame) {
    const auto frameStart = Steady::now();
    floor.Draw();
    timing.frameMs.push_back(MsSince(frameStart));
  }
  return Summarize(launchMs, timing);
}

// Processor time of the calling thread alone: a step of 20 ms that used 5 here spent the other 15
// off the processor.
double ThreadCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A step lasts from the finger's lifting until the next item has been drawn.
void MeasureStep(Playtest& game, Figures& figures) {
  game.Press("item.next");
  const auto start = Steady::now();
  const double cpuStart = ThreadCpuMs();
  game.Release().Render(1.0 / game.GetEngine().targetFrameRate);
  figures.stepMs = std::max(figures.stepMs, MsSince(start));
  figures.stepCpuMs = std::max(figures.stepCpuMs, ThreadCpuMs() - cpuStart);
}

double TextureMb(Playtest& game) {
  constexpr double mb = 1024.0 * 1024.0;
  return static_cast<double>(game.GetEngine().resources.TextureBytes()) / mb;
}

void MeasureBrowsing(Playtest& game, const Scenario& scenario, Figures& figures) {
  for (int step = 0; step < scenario.browseSteps; ++step) MeasureStep(game, figures);
  if (!scenario.browseAll) return;
  // Taken after the plain steps, so that only browseAll lies between the two readings.
  figures.textureMb = TextureMb(game);
  scenario.browseAll(game, [&] { MeasureStep(game, figures); });
  figures.textureAfterMb = TextureMb(game);
}

// Until the new scene's first frame has been drawn.
double MsUntilDrawn(Playtest& game, const std::function<void()>& change) {
  const auto start = Steady::now();
  change();
  game.Pixels();
  return MsSince(start);
}

// What it took until the first frame was drawn; the slowest frame of the first second, the first among them,
// goes into `firstFramesMs`.
double MeasureEntering(Playtest& game, const std::function<void()>& change, double& firstFramesMs) {
  const auto start = Steady::now();
  change();
  const double changeMs = MsSince(start);
  // If the change takes 80 ms and the first frame 30, the answer is 110, while `firstFramesMs`
  // sees only the 30. Its maximum keeps the worse of two entries, as a scenario may both enter a
  // game and open a screen.
  const std::vector<double> frames = game.Render(firstSecond).frameMs;
  firstFramesMs = std::max(firstFramesMs, *std::ranges::max_element(frames));
  return changeMs + frames.front();
}

void MeasureLeaving(Playtest& game, Figures& figures) {
  figures.leaveMs = MsUntilDrawn(game, [&] {
    // Only for a scenario with a `game`, as Find looks for the running LoaderGame, and last of
    // all, since that game is left behind.
    game.Find<LoaderGame>().Quit();
    game.GetApp().EndFrame();
    game.Wait(1.0 / game.GetEngine().targetFrameRate);
  });
}

// Two processes follow each other on one save: the first writes the starting keys into it, the
// second launches from it and is measured. The folder is named here, in the parent, so both get
// the same one.
Figures Measure(const Scenario& scenario, glm::ivec2 size) {
  const PlaytestDef def{
      .save = std::filesystem::temp_directory_path() / fmt::format("zib-bench-{}", getpid()), .size = size};
  if (!std::filesystem::create_directory(def.save))
    throw FatalError(fmt::format("{} is in the way", def.save.string()));
  RunApart([&] {
    Playtest(def).Relaunch(0, PastFirstRun(scenario.keys));
    return Figures{};
  });
  const Figures figures = RunApart([&] {
    const auto start = Steady::now();
    Playtest game(def);
    const double launchMs = MsSince(start);
    double firstFramesMs = 0;
    const double enterMs = scenario.game.empty()
                               ? 0
                               : MeasureEntering(
                                     game, [&] { game.Load(scenario.game); }, firstFramesMs);
    scenario.reach(game);
    const double openMs = !scenario.opening ? 0
                                            : MeasureEntering(
                                                  game, [&] { scenario.opening(game); }, firstFramesMs);
    // The driver compiles its shaders on the first frame that shows something new.
    game.Pixels();
    Figures measured = Summarize(launchMs, game.Render(scenario.seconds));
    // Asked after the reach, so a game that the reach itself loaded counts too.
    measured.is3D = game.GetEngine().CurrentScene().Root().Get<Stage3D>() != nullptr;
    measured.openMs = openMs;
    measured.firstFramesMs = firstFramesMs;
    MeasureBrowsing(game, scenario, measured);
    if (!scenario.game.empty()) {
      measured.enterMs = enterMs;
      MeasureLeaving(game, measured);
    }
    return measured;
  });
  // The next run from the same parent uses the same name and would otherwise find the folder in
  // the way.
  std::filesystem::remove_all(def.save);
  return figures;
}

// Answers whether the figures are within their budgets.
bool Report(std::string_view name, const Figures& f, const Figures& floor) {
  const FrameBudget& budget = f.is3D ? budget3D : budget2D;
  std::string misses;
  if (f.launchMs > launchBudget * floor.launchMs) misses += " launch";
  if (f.frameP99Ms > budget.frame * floor.frameMs) misses += " frame";
  if (f.updateMs >= budget.updateMs) misses += " update";
  if (f.drawCalls > budget.drawCalls) misses += " calls";
  if (f.peakMb > floor.peakMb + memoryBudgetMb) misses += " memory";
  if (f.stepMs > stepBudgetMs) misses += " step";
  // Compared exactly: one byte left behind is a miss. Without browseAll both are 0 and pass.
  if (f.textureAfterMb != f.textureMb) misses += " texture";
  if (std::max(f.enterMs, f.leaveMs) >= floor.launchMs) misses += " scene change";
  if (f.openMs > launchBudget * floor.launchMs) misses += " opening";
  if (f.firstFramesMs > stepBudgetMs) misses += " first frames";
  fmt::print(
      "{:<14}{:>7.0f} ({:.2f}x){:>8.2f}{:>8.2f} ({:.2f}x){:>8.3f}{:>8.3f}{:>7.0f}{:>7.0f} ({:+4.0f})  {}\n",
      name, f.launchMs, f.launchMs / floor.launchMs, f.frameMs, f.frameP99Ms, f.frameP99Ms / floor.frameMs,
      f.updateMs, f.updateP99Ms, f.drawCalls, f.peakMb, f.peakMb - floor.peakMb,
      misses.empty() ? "ok" : "over:" + misses);
  if (f.stepMs > 0)
    fmt::print("  slowest browse step {:.1f}, on the main thread {:.1f}\n", f.stepMs, f.stepCpuMs);
  if (f.textureMb > 0)
    fmt::print("  texture memory before browsing everything {:.3f}, after {:.3f}\n", f.textureMb,
               f.textureAfterMb);
  if (f.enterMs > 0) fmt::print("  entering {:.0f}, leaving {:.0f}\n", f.enterMs, f.leaveMs);
  if (f.openMs > 0) fmt::print("  opening {:.0f}\n", f.openMs);
  if (f.firstFramesMs > 0) fmt::print("  the slowest frame of the first second {:.1f}\n", f.firstFramesMs);
  return misses.empty();
}

int Main(CommandLine line) {
  glm::ivec2 size{540, 960};
  int runs = 3;
  std::string only;
  double soakMinutes = 0;
  while (line.Next()) {
    if (line.Is("--size")) {
      size = line.Size();
    } else if (line.Is("--runs")) {
      // 0 would leave MedianOf without a run.
      runs = static_cast<int>(std::clamp<std::uint64_t>(line.Number(), 1, 99));
    } else if (line.Is("--only")) {
      only = line.Text();
    } else if (line.Is("--soak")) {
      // 0 stands for no soak at all, so `--soak 0` plays for 1 minute.
      soakMinutes = static_cast<double>(std::max<std::uint64_t>(line.Number(), 1));
    } else if (line.Is("--help")) {
      fmt::print("{}", usage);
      return EXIT_SUCCESS;
    } else {
      line.Reject();
    }
  }

  if (soakMinutes > 0) return Soak(size, soakMinutes) ? EXIT_SUCCESS : EXIT_FAILURE;
  fmt::print("{}x{}, the median of {} runs; times in ms, memory in MB\n", size.x, size.y, runs);
  fmt::print("{:<14}{:>15}{:>8}{:>16}{:>8}{:>8}{:>7}{:>14}\n", "", "launch", "frame", "frame p99", "update",
             "p99", "calls", "peak memory");
  const Figures floor = MedianOf(runs, [&] { return RunApart([&] { return MeasureFloor(size); }); });
  Report("floor", floor, floor);
  bool isWithinBudget = true;
  for (const Scenario& scenario : Scenarios()) {
    if (!only.empty() && scenario.name != only) continue;
    // &= still calls Report after a miss, so each chosen scenario gets its row.
    isWithinBudget &= Report(scenario.name, MedianOf(runs, [&] { return Measure(scenario, size); }), floor);
  }
  return isWithinBudget ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zib

int main(int count, char** arguments) { return zib::RunProgram(count, arguments, zib::Main); }
