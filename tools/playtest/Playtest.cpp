/*
 * Steps the app through a virtual clock one frame at a time: the finger commands queue a touch and
 * run a frame, and the waiting ones run frames until the clock has moved far enough. Outside and
 * the save folder outlast each Run, so a relaunch builds a new app over the same world and
 * preferences. The queries walk the object tree of the top scene and give their positions in
 * pixels.
 */
#include "playtest/Playtest.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <ctime>

#include "engine/core/FatalError.h"
#include "engine/ui/Label.h"
#include "shell/LoadAsync.h"
#include "shell/Loader.h"

namespace zib {
namespace {

using namespace std::chrono;

constexpr double dragTime = 0.3;
// In units: what rounding leaves over.
constexpr float textSlack = 0.5f;
// Far beyond any save's life, and well within what the clock can count.
constexpr double clockLimit = 5e12;

Instant ParseLocalTime(const std::string& text) {
  std::tm local{};
  // A negative value has mktime work out whether daylight saving applies on that date; zero would
  // put summer times an hour off where it does.
  local.tm_isdst = -1;
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
  // strptime returns null on a mismatch and otherwise the first character it did not read, so
  // trailing text is refused as well.
  if (!end || *end) throw FatalError(fmt::format("\"{}\" is not a time such as 2026-03-04T10:00:00", text));
  return sys_seconds(seconds(std::mktime(&local)));
}

// The part of the screen in which the object can show; empty while it is faded out.
Rect VisibleArea(const Object& object, const Rect& view) {
  // The recursion reaches the root before any clip is applied, so a faded or inactive ancestor
  // leaves nothing for its descendants, and each clip on the way down narrows the area further.
  if (object.alpha <= 0 || !object.IsActive()) return {};
  const Rect area = object.Parent() ? VisibleArea(*object.Parent(), view) : view;
  return object.clip ? area.Within(object.ToWorld() * *object.clip) : area;
}

}  // namespace

// One launch of the game. Members are built in the order declared and destroyed in reverse: prefs
// has to precede the services that take it, and app, which is given them all, comes last and goes
// first.
struct Playtest::Run {
  Run(const PlaytestDef& def, Outside& outside, std::uint64_t seed)
      : prefs(def.save),
        reminders(outside),
        consent(prefs, outside),
        gameServices(prefs, outside),
        sharing(def.save / "Pictures", outside),
        app({.assets = def.assets,
             .pixels = def.size,
             .seed = seed,
             .onSound =
                 [&outside](std::string_view path) {
                   outside.events.push_back({"sound", std::string(path)});
                 }},
            {prefs, outside, outside, outside, outside, reminders, consent, gameServices, sharing,
             def.language}) {}

  Preferences prefs;
  StandInReminders reminders;
  StandInConsent consent;
  StandInGameServices gameServices;
  StandInSharing sharing;
  App app;
};

Playtest::Playtest(PlaytestDef given) : def(std::move(given)) {
  outside.now = ParseLocalTime(def.now);
  window = std::make_unique<Window>(WindowDef{.size = def.size, .offscreen = true});
  Launch();
}

Playtest::~Playtest() {
  // When an exception is unwinding the stack the app gets no Pause; run is then simply destroyed
  // with the other members.
  if (std::uncaught_exceptions() == 0) Close();
}

App& Playtest::GetApp() { return run->app; }

// The launch count fills the upper 32 bits of the seed: with a seed of 1, the first launch gets 1
// and the second 4294967297. The same launches in the same order therefore get the same seeds.
void Playtest::Launch() {
  // Each launch draws other numbers, as a real one does.
  run = std::make_unique<Run>(def, outside, def.seed + (launches++ << 32));
  // Frame draws only when it is handed a Timing, so this one is there to ask for the drawing and
  // its numbers are dropped.
  Timing unused;
  Frame(def.drawsFirstFrame ? &unused : nullptr);
}

// The reset destroys the old app before Relaunch edits the preferences. Left to the assignment in
// Launch, the new Run would be built while the old one still existed.
void Playtest::Close() {
  if (run) GetApp().Pause();
  run.reset();
}

void Playtest::MoveClock(double seconds) {
  // Negated so that NaN is refused too, since every comparison with it is false. The limit of 5e12
  // seconds makes 5e18 microseconds, which a signed 64-bit count still holds.
  if (!(std::abs(duration<double>(outside.now.time_since_epoch()).count() + seconds) < clockLimit)) {
    throw PlaytestError("the clock cannot move that far");
  }
  outside.now += round<microseconds>(duration<double>(seconds));
}

void Playtest::Frame(Timing* timing) {
  App& app = GetApp();
  const double seconds = 1.0 / GetEngine().targetFrameRate;
  MoveClock(seconds);
  // Copied each frame, so a test can switch hasVideos at any time and the next update sees it.
  app.GetVideos().isAvailable = outside.hasVideos;

  const auto start = steady_clock::now();
  app.Update(static_cast<float>(seconds));
  const auto drawStart = steady_clock::now();
  if (timing) {
    app.Draw();
    Window::Finish();
  }
  const double drawMs = MsSince(drawStart);
  app.EndFrame();
  if (!timing) return;
  timing->frameMs.push_back(MsSince(start));
  // What is not drawing counts as update, EndFrame included: a frame of 9 ms with 5 ms of drawing
  // gives 4 ms.
  timing->updateMs.push_back(timing->frameMs.back() - drawMs);
  timing->drawCalls = std::max(timing->drawCalls, GetEngine().renderer.DrawCalls());
}

int Playtest::FramesIn(double seconds) {
  return SaturateToInt(std::round(seconds * GetEngine().targetFrameRate));
}

// Counted on the clock, since the frame rate may change on the way.
void Playtest::RunFor(double seconds, Timing* timing) {
  // Rounding what remains to whole frames absorbs the clock's microsecond rounding. At 30 frames a
  // second, 30 frames move the clock by 0.99999 s, and the 0.00001 s left of one second rounds to
  // no frame.
  const Instant start = outside.now;
  while (FramesIn(seconds - duration<double>(outside.now - start).count()) > 0) Frame(timing);
}

Playtest& Playtest::Wait(double seconds) {
  RunFor(seconds, nullptr);
  return *this;
}

Playtest::Timing Playtest::Render(double seconds) {
  Timing timing;
  RunFor(seconds, &timing);
  return timing;
}

std::vector<std::uint8_t> Playtest::Pixels() {
  // Waiting and touching run frames without drawing them, so the picture has to be drawn here;
  // neither the clock nor the game moves.
  GetApp().Draw();
  return Renderer::ReadPixels(def.size);
}

Playtest& Playtest::Shot(const std::filesystem::path& file) {
  std::vector<std::uint8_t> pixels = Pixels();
  // The surface borrows the pixels rather than copying them, so the vector has to outlive it. A
  // row is 4 bytes a pixel: 2880 for a width of 720.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), def.size.x, def.size.y, 32, 4 * def.size.x,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw PlaytestError(fmt::format("cannot write {}", file.string()));
  return *this;
}

Playtest& Playtest::Finger(Touch::Phase phase, Vec2 pixel) {
  // Remembered in pixels for the commands that name no place: Release lifts the finger here, and
  // SlideTo starts from here.
  finger = pixel;
  GetEngine().touch.Queue(phase, GetEngine().display.FromPixel(pixel));
  Frame();
  return *this;
}

Playtest& Playtest::SlideTo(const std::function<Vec2()>& target, double seconds) {
  const Vec2 from = finger;
  // Fixed at the start, and at least one, so that a slide of no duration still gets there. At 60
  // frames a second, 0.3 seconds make 18 steps; the last has a fraction of 1 and lands on the
  // target as it is then.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame)
    Move(Mix(from, target(), static_cast<float>(frame) / static_cast<float>(frames)));
  return *this;
}

Playtest& Playtest::Slide(Vec2 pixel, double seconds) {
  return SlideTo([pixel] { return pixel; }, seconds);
}

// A finger follows a target that moves, and goes on to where it last was if it disappears.
Playtest& Playtest::Slide(std::string_view object, double seconds) {
  // Throws if the object is not shown at the start; from then on its last known place stands in
  // for it.
  Vec2 target = Locate(object);
  return SlideTo([&] { return target = Shows(object) ? Locate(object) : target; }, seconds);
}

Playtest& Playtest::Drag(std::string_view from, std::string_view to) {
  // Looked up before the press, so that a missing destination throws while no finger is down.
  Locate(to);
  return Press(from).Slide(to, dragTime).Release();
}

Playtest& Playtest::Load(std::string_view scene) {
  if (GetEngine().CurrentScene().Name() != homeScene) throw PlaytestError("not in the home scene");
  if (!GetApp().CanLaunch(scene)) throw PlaytestError(fmt::format("there is no scene {}", scene));
  Find<Loader>().Launch(scene);
  // Ends the frame before the next update, the order a launch would meet if it were made during an
  // update.
  GetApp().EndFrame();
  Frame();
  return *this;
}

Playtest& Playtest::Background(double seconds) {
  MoveClock(seconds);
  GetApp().Pause();
  GetApp().Resume();
  Frame();
  return *this;
}

Playtest& Playtest::Relaunch(double seconds, const Keys& keys) {
  // Comes first because it can throw: a refused move leaves the running app as it was.
  MoveClock(seconds);
  Close();
  if (!keys.empty()) {
    // Written while no app exists, so no other Preferences of this playtest can overwrite the
    // keys, and committed before Launch reads the folder again.
    Preferences prefs(def.save);
    for (const auto& [key, value] : keys) value ? prefs.Set(key, *value) : prefs.Remove(key);
    prefs.Commit();
  }
  Launch();
  return *this;
}

// Parents come before their children. With several matches, TryFind keeps the first one visited
// and FindShown the last.
void Playtest::Visit(Object& object, const std::function<void(Object&)>& visit) {
  visit(object);
  for (const auto& child : object.Children()) Visit(*child, visit);
}

Rect Playtest::ToPixels(const Rect& world) {
  const Display& display = GetEngine().display;
  // World y grows upwards and pixel y downwards, so the top left pixel corner comes from the
  // smallest x and the largest y.
  return {display.ToPixel({world.min.x, world.max.y}), display.ToPixel({world.max.x, world.min.y})};
}

std::vector<Playtest::Control> Playtest::Controls() {
  Object& root = GetEngine().TopScene().Root();
  std::vector<Control> controls;
  Visit(root, [&](Object& object) {
    const TouchArea* area = object.Get<TouchArea>();
    if (!area || !area->IsLive() || !area->def.isControl) return;
    // Only the centre is tried, which is also where Reach puts the finger. A control covered there
    // is left out even if its edges are free.
    const TouchArea* picked = Touch::Pick(root, area->WorldBox().Center());
    // A list is reached through the items that cover it.
    const bool isReached =
        picked == area || (picked && area->def.takesDrags && picked->GetObject().IsInside(object));
    if (isReached) controls.push_back({object.name, ToPixels(area->WorldBox()), area->def.takesDrags});
  });
  return controls;
}

bool Playtest::CanReach(std::string_view control) {
  return std::ranges::count(Controls(), control, &Control::name) > 0;
}

Vec2 Playtest::Reach(std::string_view control) {
  for (const Control& reachable : Controls()) {
    if (reachable.name == control) return reachable.box.Center();
  }
  throw PlaytestError(fmt::format("no finger can reach {}", control));
}

Object* Playtest::FindShown(std::string_view name) {
  Object* found = nullptr;
  Visit(GetEngine().TopScene().Root(), [&](Object& object) {
    if (object.name == name && object.IsActiveInHierarchy()) found = &object;
  });
  return found;
}

Object& Playtest::ShownObject(std::string_view name) {
  Object* object = FindShown(name);
  if (!object) throw PlaytestError(fmt::format("{} is not shown", name));
  return *object;
}

Vec2 Playtest::Locate(std::string_view name) {
  const Object* object = FindShown(name);
  if (!object) throw PlaytestError(fmt::format("{} is not shown", name));
  const TouchArea* area = object->Get<TouchArea>();
  return GetEngine().display.ToPixel(area ? area->WorldBox().Center() : object->WorldPosition());
}

std::vector<Playtest::Text> Playtest::Texts() {
  std::vector<Text> texts;
  Visit(GetEngine().TopScene().Root(), [&](Object& object) {
    const Label* label = object.Get<Label>();
    if (!label || !label->IsLive()) return;
    const Rect area = VisibleArea(object, GetEngine().display.View());
    // A label counts as on screen when its own position lies in the visible area, so one that
    // merely pokes in from outside is skipped.
    if (area.Size().x <= 0 || !area.Contains(object.WorldPosition())) return;
    const Affine toWorld = object.ToWorld();
    const Rect extent = label->Extent();
    const Rect shown = toWorld * extent;
    const bool fitsBox =
        extent.Size().x <= label->Box().x + textSlack && extent.Size().y <= label->Box().y + textSlack;
    bool scrolls = false;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
      const TouchArea* touch = above->Get<TouchArea>();
      scrolls = scrolls || (touch && touch->def.takesDrags);
    }
    // What scrolls or pans shows a part of itself at a time.
    const bool isInside =
        scrolls || (shown.min.x >= area.min.x - textSlack && shown.min.y >= area.min.y - textSlack &&
                    shown.max.x <= area.max.x + textSlack && shown.max.y <= area.max.y + textSlack);
    // The length of the y axis is the scale in the world, whatever the rotation. A size of 2 units
    // at scale 1.5 and 10 pixels a unit gives 30 pixels.
    const float em = label->LaidOutSize() * Length(toWorld.yAxis) * GetEngine().display.PixelsPerUnit();
    texts.push_back(
        {object.name, label->Text(), label->Fit(), label->LineCount(), em, !fitsBox || !isInside});
  });
  return texts;
}

std::string Playtest::TextOf(std::string_view label) {
  for (const Text& text : Texts()) {
    if (text.name == label) return text.text;
  }
  throw PlaytestError(fmt::format("no label {} is on screen", label));
}

int Playtest::ObjectCount() {
  int count = 0;
  for (Scene* scene : {&GetEngine().LastingScene(), &GetEngine().CurrentScene(), &GetEngine().Overlay()}) {
    Visit(scene->Root(), [&](Object&) { ++count; });
  }
  return count;
}

Playtest::Keys PastFirstRun(Playtest::Keys keys) {
  // Neither emplace nor insert replaces a key that is present: a caller's "Bonus" of 3 stays 3.
  keys.emplace("Tuto", 0);
  // The first launch has set the tutorial up; this puts the starting state back.
  keys.insert({{"Fruit1", std::nullopt}, {"Character_BarFood", 0.8f}, {"Character_BarEnergy", 0.8f}});
  // Past the calendar's last day.
  keys.emplace("Bonus", 9);
  for (const char* key :
       {"IsCoppa", "IsPromo", "NotifsAsk", "TutoGame", "TutoShop", "TutoCity", "TutoCityMenu"})
    keys.emplace(key, 1);
  return keys;
}

double MsSince(steady_clock::time_point start) {
  return duration<double, std::milli>(steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // The rank counts from 1: of 10 samples, a share of 0.5 takes the 5th smallest and 0.95 the
  // 10th. The clamp gives a share of 0 the smallest sample.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

}  // namespace zib
