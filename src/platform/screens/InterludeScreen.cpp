/*
 * Reads films from data and puts one on stage. Film::ReadAll() checks moments and cue names at
 * load. BuildInterludeScreen() then builds the set, starts its clips and hands the film to
 * FilmCues, which schedules the star's cues and the bursts. The countdown's ring and label are
 * handed back to the caller, who has to drive them.
 */
#include "platform/screens/InterludeScreen.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Puppet.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Particles.h"

namespace zib {
namespace {

// Both ends count as inside: with a length of 5, moments 0 and 5 pass and 5.1 fails.
float MomentOf(const Data& at) {
  const float moment = at.Float();
  if (moment < 0 || moment > Film::length) at.Fail("outside the film");
  return moment;
}

// Gives the star its cues and sets off the bursts, each at its moment of the film.
class FilmCues : public Component {
 public:
  FilmCues(Film film, std::function<void(std::string_view)> cue)
      : film(std::move(film)), cue(std::move(cue)) {}

 private:
  void OnCreate() override {
    for (const Film::Burst& burst : film.bursts) {
      // Looked up by name on creation, so the set's parts must be built before this component is
      // added.
      Particles& particles = GetObject().Find(burst.part)->Add<Particles>(burst.effect);
      After("Burst", burst.at, [&particles] { particles.Play(); });
    }
    // The bursts are scheduled before this line, so they play in a film without a star too.
    if (!cue) return;
    for (const Film::Cue& each : film.cues) After("Cue", each.at, [this, &each] { cue(each.name); });
  }

  // The component's own copy, and const, because the scheduled cues keep references to its
  // elements.
  const Film film;
  std::function<void(std::string_view)> cue;
};

}  // namespace

std::vector<Film> Film::ReadAll(const Data& file, const std::function<bool(std::string_view)>& isCue) {
  std::vector<Film> films;
  for (const Data& def : file["films"].Items()) {
    def.AllowOnly({"name", "starHeight", "cues", "bursts", "loops"});
    // The next emplace_back may move the films, so this reference is good only for the current
    // round.
    Film& film =
        films.emplace_back(Film{.name = def["name"].String(), .starHeight = def["starHeight"].Positive()});
    for (const Data& cue : def.Items("cues")) {
      const auto fields = cue.Items(2);
      // Checked on reading, so a misspelt cue shows up at load and not in the middle of a film.
      if (!isCue(fields[1].String())) fields[1].Fail("the star knows no cue of that name");
      film.cues.push_back({MomentOf(fields[0]), fields[1].String()});
    }
    for (const Data& burst : def.Items("bursts")) {
      const auto fields = burst.Items(3);
      film.bursts.push_back({MomentOf(fields[0]), fields[1].String(), fields[2].String()});
    }
    for (const Data& loop : def.Items("loops")) {
      const auto fields = loop.Items(2);
      film.loops.push_back({fields[0].String(), fields[1].String()});
    }
  }
  if (films.empty()) file["films"].Fail("no film");
  return films;
}

InterludeScreen BuildInterludeScreen(Object& parent, const Film& film, const Casting& casting,
                                     std::function<void()> onSkip) {
  Object& root = AddBlocker(parent, {.name = "video"});
  root.Add<AudioSource>("Ui/interlude").Play();

  Object& set = root.AddChild({.name = "video." + film.name});
  // Comes before the loops, the star and the cues below, which all find their parts by name in
  // this puppet.
  BuildPuppet(set, parent.GetScene().GetEngine().resources.Read("models/Interlude/" + film.name));
  set.Add<ClipPlayer>("Interlude", film.name).Play();
  // Each of these parts gets a player of its own beside the one that moves the whole set.
  for (const Film::Loop& loop : film.loops)
    set.Find(loop.part)->Add<ClipPlayer>("Interlude", loop.clip).Play();
  // An empty casting becomes an empty cue function, which FilmCues takes as a film without a star.
  // The part "star" is looked up only when there is a casting.
  set.Add<FilmCues>(film, casting ? casting(*set.Find("star"), film) : nullptr);

  Object& bar = root.AddChild({.at = {0, 566}, .anchor = Anchor::Top});
  AddButton(bar, {.name = "video.skip",
                  .at = {-180, 0},
                  .size = {320, 96},
                  .tone = Tone::Warning,
                  .icon = KitPicture("close"),
                  .text = Localized(root, "Skip"),
                  .onClick = std::move(onSkip)});
  // The white disc inside ends up 120 across, 96 times 1.25.
  Object& clock = bar.AddChild({.at = {276, 0}});
  // A pill is a disc only at the size at which it was drawn.
  AddPill(clock, {0, 0}, Vec2{96}, palette::white).GetObject().scale = Vec2{1.25f};
  // This ring stays whole in the hollow colour, as the track for the coloured one that fills
  // clockwise.
  AddImage(clock, {.picture = KitPicture("ring"), .color = palette::hollow});
  Image& ring = AddImage(clock, {.picture = KitPicture("ring"), .color = palette::Main(Tone::Selected)});
  ring.fill = Image::Fill::Clockwise;
  // The label starts without a text, which is left to whoever runs the countdown.
  return {root, ring, AddLabel(clock, {.name = "video.seconds", .box = Vec2{64}, .style = {.size = 54}})};
}

}  // namespace zib
