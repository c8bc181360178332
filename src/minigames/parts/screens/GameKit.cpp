/*
 * Builds the pieces of screen that several games share. The functions that return a component make
 * its child objects first and pass them in. The two clocks bring their own hidden time-out notice,
 * which the component shows and hides.
 */
#include "minigames/parts/screens/GameKit.h"

#include "engine/animation/ClipPlayer.h"
#include "shell/screens/Pointers.h"

namespace zib {
namespace {

constexpr Vec2 wholeScreen{Display::width, Display::greatestHeight};
// Both clocks hang here, so a game with the two of them would show one on top of the other.
ObjectDef UnderTheScore() { return {.at = {0, 476}, .anchor = Anchor::Top}; }
constexpr auto clockPicture = "Atlas/Frame/clock";

}  // namespace

TouchArea& AddPlayArea(MiniGame& game) {
  return game.hud.AddChild({.name = "game.area"})
      .Add<TouchArea>(TouchAreaDef{.size = wholeScreen, .takesDrags = true});
}

Object& AddTimeOutNotice(MiniGame& game) {
  Object& notice = game.hud.AddChild({.name = "game.timeOut", .at = {0, 60}, .hidden = true});
  Object& strip = notice.AddChild({.name = "strip"});
  AddTitle(strip, {.text = Localized(notice, "Time's up!"), .box = {480, 124}}, Tone::Warning);
  AddImage(strip, {.name = "clock", .picture = clockPicture, .at = {0, 128}});
  notice.Add<ClipPlayer>("Frame", "TimeOut").playsWhenShown = true;
  return notice;
}

// Leaves the count standing until the caller uses `Begin`, whereas a `TimeBar` starts by itself.
Countdown& AddCountdown(MiniGame& game, float firstTick) {
  Object& holder = game.hud.AddChild(UnderTheScore());
  Label& label = AddPriceTag(holder, {.name = "game.timer", .icon = clockPicture, .size = {176, 66}});
  return holder.Add<Countdown>(game, label, AddTimeOutNotice(game), firstTick);
}

TimeBar& AddTimeBar(MiniGame& game, int timeTotalGame) {
  Object& holder = game.hud.AddChild(UnderTheScore());
  AddPill(holder, {14, 0}, {496, 48}, palette::white);
  ProgressBar& slider = AddProgressBar(holder, {.at = {24, 0}, .size = {462, 34}});
  // `TimeBar::Add` finds this picture by its name to make it wobble, so the two names must agree.
  AddImage(holder, {.name = "clock", .picture = clockPicture, .at = {-230, 2}, .size = Vec2{76}});
  return holder.Add<TimeBar>(game, slider, AddTimeOutNotice(game), timeTotalGame);
}

void HideAtGameOver(MiniGame& game, Object& object) {
  // The handler holds a plain reference, so the object has to live until the game has ended.
  game.frame.ended.Connect([&object](bool /*isNewBest*/) { object.Hide(); });
}

GestureHint& AddGestureHint(Object& parent, const GestureHintDef& def) {
  Object& hint = parent.AddChild({def.name, def.at, def.anchor, def.hidden});
  Object& ripple = AddImage(hint, {.picture = ringPicture}).GetObject();
  Object& hand = AddImage(hint, {.picture = handPicture}).GetObject();
  return hint.Add<GestureHint>(def.gesture, def.travel, hand, ripple);
}

ScrollingLayer& AddScrollingLayer(Object& parent, const ScrollingLayerDef& def) {
  Object& layer = parent.AddChild({.at = def.at});
  Object& tiles = layer.AddChild();
  // A period with any x is measured against the screen's width, and an upright one against its
  // greatest height. The period must not be zero, as its length is a divisor below.
  const float span = def.period.x != 0 ? wholeScreen.x : wholeScreen.y;
  // Enough copies to cover the span even when shifted. A span of 1000 with a period of 300 gives 2
  // on each side, so five copies whose outer edges lie at 750. `ScrollTo` shifts them by half a
  // period at most, which still leaves 600 where 500 is needed.
  const int eachSide = static_cast<int>(std::ceil(span / 2 / Length(def.period)));
  for (int i = -eachSide; i <= eachSide; ++i)
    AddImage(tiles, {.picture = def.picture, .at = def.period * static_cast<float>(i)});
  ScrollingLayer& scrolling = layer.Add<ScrollingLayer>(tiles, def.period, def.parallax);
  scrolling.speed = def.speed;
  return scrolling;
}

}  // namespace zib
