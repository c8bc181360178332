// Plays the real game off screen on a virtual clock, by the same touches as a finger's.
#pragma once

#include <map>

#include "app/App.h"
#include "platform/Window.h"
#include "playtest/StandIns.h"

namespace zib {

// A request that cannot be carried out; the game goes on.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlaytestDef {
  std::filesystem::path save;
  std::uint64_t seed = 1;
  glm::ivec2 size{720, 1280};
  std::string language = "English";
  // Local time.
  std::string now = "2026-03-04T10:00:00";
  std::filesystem::path assets = Window::AssetFolder();
  // Tests that never look at the screen save the time of drawing it.
  bool drawsFirstFrame = true;
};

// Positions are pixels from the top left. Only one Playtest may exist at a time.
class Playtest {
 public:
  // None removes the key.
  using Keys = std::map<std::string, std::optional<Preferences::Value>>;

  struct Control {
    std::string name;
    Rect box;
    // A list, a map or a field of play, which answers a drag rather than a tap.
    bool takesDrags = false;
  };
  struct Text {
    std::string name;
    std::string text;
    float fit;
    int lines;
    // The height of an em as drawn, in pixels.
    float size;
    // No size fits the box, or the text runs past the screen or the clip it shows in, if that does not
    // scroll.
    bool isCut;
  };
  struct Timing {
    std::vector<double> frameMs;
    std::vector<double> updateMs;
    int drawCalls = 0;
  };

  explicit Playtest(PlaytestDef given);
  ~Playtest();

  Playtest& Wait(double seconds);
  Timing Render(double seconds);
  Playtest& Shot(const std::filesystem::path& file);
  // The screen as RGBA, top row first.
  std::vector<std::uint8_t> Pixels();

  // Each of these three is one finger event and one frame.
  Playtest& Press(Vec2 pixel) { return Finger(Touch::Phase::Down, pixel); }
  Playtest& Move(Vec2 pixel) { return Finger(Touch::Phase::Move, pixel); }
  Playtest& Release() { return Finger(Touch::Phase::Up, finger); }
  Playtest& Press(std::string_view control) { return Press(Reach(control)); }
  // Moves the finger there, a little each frame.
  Playtest& Slide(Vec2 pixel, double seconds);
  Playtest& Slide(std::string_view object, double seconds);
  Playtest& Tap(Vec2 pixel) { return Press(pixel).Release(); }
  Playtest& Tap(std::string_view control) { return Tap(Reach(control)); }
  Playtest& Drag(std::string_view from, std::string_view to);

  Playtest& Load(std::string_view scene);
  Playtest& Background(double seconds);
  Playtest& Relaunch(double seconds, const Keys& keys = {});

  std::vector<Control> Controls();
  bool CanReach(std::string_view control);
  // Where the shown object of that name is.
  Vec2 Locate(std::string_view name);
  bool Shows(std::string_view object) { return FindShown(object) != nullptr; }
  // For a test that looks closer at a shown object than the commands do.
  Object& ShownObject(std::string_view name);
  std::vector<Text> Texts();
  // The text of the label on screen that has this name.
  std::string TextOf(std::string_view label);
  // What went to the platform since the last time.
  std::vector<PlatformEvent> Events() { return std::exchange(outside.events, {}); }
  int ObjectCount();

  int Int(std::string_view key) { return Prefs().Int(key); }
  float Float(std::string_view key) { return Prefs().Float(key); }
  Preferences& Prefs() { return GetApp().GetShell().prefs; }
  App& GetApp();
  Engine& GetEngine() { return GetApp().GetEngine(); }

  // The running scene's first component of that kind, shown or not.
  template <typename T>
  T& Find() {
    T* found = TryFind<T>();
    if (!found) throw PlaytestError("the scene has no such component");
    return *found;
  }
  // The same, or none.
  template <typename T>
  T* TryFind() {
    T* found = nullptr;
    Visit(GetEngine().CurrentScene().Root(),
          [&](Object& object) { found = found ? found : object.Get<T>(); });
    return found;
  }

  Outside outside;

 private:
  struct Run;

  static void Visit(Object& object, const std::function<void(Object&)>& visit);

  void Launch();
  void Close();
  int FramesIn(double seconds);
  void Frame(Timing* timing = nullptr);
  void RunFor(double seconds, Timing* timing);
  void MoveClock(double seconds);
  Playtest& Finger(Touch::Phase phase, Vec2 pixel);
  Playtest& SlideTo(const std::function<Vec2()>& target, double seconds);
  Vec2 Reach(std::string_view control);
  Object* FindShown(std::string_view name);
  Rect ToPixels(const Rect& world);

  PlaytestDef def;
  std::unique_ptr<Window> window;
  std::unique_ptr<Run> run;
  std::uint64_t launches = 0;
  Vec2 finger{0};
};

// Adds, where `keys` are silent, those of a child who has been through the tutorial and seen every hint.
Playtest::Keys PastFirstRun(Playtest::Keys keys = {});

double MsSince(std::chrono::steady_clock::time_point start);
// The value below which that share of the samples lies.
double Percentile(std::vector<double> samples, double share);

}  // namespace zib
