/*
 * Builds the styled parts of a screen out of child objects that carry images, labels and touch
 * areas. Small makers feed the larger ones: a dialog is a blocker, a cover, a panel, a title and a
 * button, each from its own function here. A tone picks both the colours and the button picture
 * through one table. The sizes asked for leave out the shadows, whose margins are added where a
 * picture is placed.
 */
#include "engine/ui/Kit.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace zib {
namespace {

struct Shades {
  std::string_view name;
  Color main;
  Color edge;
};

// Indexed by the value of Tone, so the rows must keep the order of that enum. The names also end
// up in picture names: "Go" leads to "Atlas/Kit/buttonGo".
constexpr Shades shades[] = {{"Go", Color::Hex(0x2fb866), Color::Hex(0x1f8f50)},
                             {"Selected", Color::Hex(0x8560f0), Color::Hex(0x6342c4)},
                             {"Reward", Color::Hex(0xffb32e), Color::Hex(0xd98a14)},
                             {"Warning", Color::Hex(0xff5d73), Color::Hex(0xcf3d58)},
                             {"Second", Color::Hex(0x3fb2f5), Color::Hex(0x2487c9)},
                             {"Plain", Color::Hex(0xfff1dd), Color::Hex(0xe2c7a8)}};

const Shades& ShadesOf(Tone tone) { return shades[static_cast<int>(tone)]; }

constexpr Vec2 wholeScreen{Display::width, Display::greatestHeight};
// The room that the drawings leave around a thing for its shadow.
constexpr float buttonMargin = 8;
constexpr float panelMargin = 32;
// A button's edge shows below its face, whose middle is therefore a little higher.
constexpr float faceLift = 4;
constexpr float popTime = 0.32f;

// Puts the icon and the text on a face. An icon alone is centred and larger; beside a text it
// moves to the left and the text gets the room that remains.
void AddButtonContent(Object& face, const ButtonDef& def) {
  constexpr float padding = 20;
  const float side = std::min(def.size.x, def.size.y) * (def.text.empty() ? 0.68f : 0.58f);
  // The icon's left edge lies one padding inside the button. At 300 by 100 with a text, the side
  // is 58 and the centre 20 + (58 - 300) / 2 = -101, so the icon spans -130 to -72.
  const float iconX = def.text.empty() ? 0 : padding + (side - def.size.x) / 2;
  if (!def.icon.empty())
    AddImage(face, {.name = "icon", .picture = def.icon, .at = {iconX, faceLift}, .size = Vec2{side}});
  if (def.text.empty()) return;
  // The room lost to the icon and the gap after it. In the same example it is 68, so the text box
  // is 300 - 68 - 40 = 192 wide around 34, from -62 to 130: a gap of 10 after the icon, and 20
  // free at the right.
  const float taken = def.icon.empty() ? 0 : side + padding / 2;
  AddLabel(face, {.name = def.name + ".text",
                  .text = def.text,
                  .at = {taken / 2, faceLift},
                  .box = {def.size.x - taken - 2 * padding, def.size.y - 1.5f * padding},
                  .style = TextOn(def.tone.value_or(Tone::Plain), std::min(def.size.y * 0.42f, 40.f))});
}

}  // namespace

Color palette::Main(Tone tone) { return ShadesOf(tone).main; }
Color palette::Edge(Tone tone) { return ShadesOf(tone).edge; }

TextStyle TextOn(Tone tone, float size) {
  // Plain is the light tone, so its text keeps the dark default colour and has no shadow.
  if (tone == Tone::Plain) return {.size = size};
  return {.size = size, .color = palette::white, .shadow = palette::Edge(tone)};
}

void SetTextTone(Label& label, Tone tone) {
  // Only the colours are used, so the size of 0 never reaches the label. For Plain the shadow is
  // empty, which takes away one set for an earlier tone.
  const TextStyle style = TextOn(tone, 0);
  label.SetColor(style.color);
  label.SetShadow(style.shadow);
}

std::string Localized(const Object& anyObject, std::string_view key) {
  return anyObject.GetScene().GetEngine().localization.Text(key);
}

std::string KitPicture(std::string_view name) { return fmt::format("Atlas/Kit/{}", name); }
std::string ButtonPicture(Tone tone) { return KitPicture(fmt::format("button{}", ShadesOf(tone).name)); }

void PopIn(Object& object, float delay) {
  // Set at once and not by the tween, so that the object stays unseen during the delay.
  object.scale = Vec2{0};
  ScaleTo(object, Vec2{1},
          {.duration = popTime, .ease = Ease::OutBack, .delay = delay, .ignoresTimeScale = true});
}

void Wobble(Object& object) {
  constexpr float degrees = 14;
  constexpr float swings = 5;
  Tween(object, TweenChannel::Rotation, {.duration = 0.45f, .ignoresTimeScale = true},
        [&object](float t) { object.rotation = degrees * (1 - t) * std::sin(swings * pi * t); });
}

Image& AddImage(Object& parent, const ImageDef& def) {
  Image& image =
      parent.AddChild({.name = def.name, .at = def.at, .hidden = def.hidden}).Add<Image>(def.picture);
  image.size = def.size;
  image.color = def.color;
  return image;
}

Label& AddLabel(Object& parent, const LabelDef& def) {
  return parent.AddChild({.name = def.name, .at = def.at}).Add<Label>(def.text, def.box, def.style);
}

Image& AddPill(Object& parent, Vec2 at, Vec2 size, Color color) {
  return AddImage(parent, {.picture = KitPicture("pill"), .at = at, .size = size, .color = color});
}

Object& AddPanel(Object& parent, Vec2 at, Vec2 size) {
  Object& panel = AddBlocker(parent, {.at = at}, size);
  // The picture is 64 units larger each way than the blocker, so that the card itself fills `size`
  // and its shadow falls outside the part that takes touches.
  panel.Add<Image>(KitPicture("panel")).size = size + 2 * panelMargin;
  return panel;
}

// `def.at` and `def.box` place the strip, while `def.name` goes to the label on it. The style
// comes from the tone and the height of the strip, so `def.style` has no effect.
Label& AddTitle(Object& parent, const LabelDef& def, Tone tone, const std::string& icon) {
  Object& strip = AddButtonPlate(parent, def.box, tone, def.at).GetObject();
  const TextStyle style = TextOn(tone, def.box.y / 2);
  const Vec2 box = def.box - Vec2{48, 24};
  if (icon.empty()) return AddLabel(strip, {def.name, def.text, {0, faceLift}, box, style});
  const float side = def.box.y * 0.72f;
  // The icon and a gap of 8. A strip of 400 by 100 has an inner box 352 wide; the icon spans -176
  // to -104 and the text -96 to 176.
  const float taken = side + 8;
  AddImage(strip,
           {.name = "icon", .picture = icon, .at = {(side - box.x) / 2, faceLift}, .size = Vec2{side}});
  return AddLabel(strip, {def.name, def.text, {taken / 2, faceLift}, box - Vec2{taken, 0}, style});
}

Object& AddBlocker(Object& parent, const ObjectDef& def, std::optional<Vec2> size) {
  return parent.AddChild(def)
      .Add<TouchArea>(TouchAreaDef{.size = size.value_or(wholeScreen), .isControl = false})
      .GetObject();
}

Image& AddCover(Object& parent, Color color) {
  return AddImage(parent, {.size = wholeScreen, .color = color});
}

Image& AddButtonPlate(Object& parent, Vec2 size, Tone tone, Vec2 at) {
  return AddImage(parent, {.picture = ButtonPicture(tone), .at = at, .size = size + 2 * buttonMargin});
}

Button& AddButton(Object& parent, const ButtonDef& def) {
  Object& object = parent.AddChild({.name = def.name, .at = def.at, .anchor = def.anchor});
  // The face is a child of its own, so that sinking scales what is seen and leaves the object that
  // takes the touches alone.
  Object& face = object.AddChild();
  // Without a tone there is no plate, and a text is written as on a plain one.
  if (def.tone) AddButtonPlate(face, def.size, *def.tone);
  AddButtonContent(face, def);
  Button& button = object.Add<Button>(def.size, face);
  if (def.onClick) button.clicked.Connect(def.onClick);
  return button;
}

// Takes the definition by value because it sets the tone and the icon itself, whatever the caller
// chose.
Button& AddArrowButton(Object& parent, Pointing pointing, ButtonDef def) {
  def.tone = Tone::Reward;
  def.icon = KitPicture(pointing == Pointing::Left ? "left" : "right");
  Button& button = AddButton(parent, def);
  button.sound = "Ui/swish";
  return button;
}

Button& AddBackButton(Object& parent, std::string name, std::function<void()> onClick) {
  Button& button = AddButton(parent, {.name = std::move(name),
                                      .at = {-294, 462},
                                      .tone = Tone::Warning,
                                      .icon = KitPicture("left"),
                                      .anchor = Anchor::Top,
                                      .onClick = std::move(onClick)});
  button.sound = "Ui/close";
  return button;
}

// Replaces the tone and size in `def` with its own look. The knob starts at (68 - 132) / 2 = -32,
// the middle of the track's rounded left end.
Toggle& AddToggle(Object& parent, ButtonDef def) {
  constexpr Vec2 track{132, 68};
  def.tone.reset();
  def.size = track;
  Button& button = AddButton(parent, def);
  AddPill(button.Face(), {0, 0}, track, palette::Edge(Tone::Plain));
  Image& onTrack = AddPill(button.Face(), {0, 0}, track, palette::Main(Tone::Go));
  Image& knob = AddImage(button.Face(), {.picture = KitPicture("knob"), .at = {(track.y - track.x) / 2, 0}});
  return button.GetObject().Add<Toggle>(knob.GetObject(), onTrack.GetObject());
}

// The bar sits on the track's object, and the fill starts out at the full size of the track.
ProgressBar& AddProgressBar(Object& parent, const BarDef& def) {
  Object& track = AddPill(parent, def.at, def.size, def.track).GetObject();
  Image& fill = AddImage(track, {.picture = KitPicture("barFill"), .size = def.size, .color = def.color});
  return track.Add<ProgressBar>(fill);
}

Label& AddBadge(Object& parent, const LabelDef& def, Tone tone) {
  constexpr float rim = 7;
  // The white pill is 7 larger in all, so 3.5 of it shows on each side. Pill and label hang from
  // this one object, so hiding it hides the whole badge.
  Object& badge = AddPill(parent, def.at, def.box + rim, palette::white).GetObject();
  AddPill(badge, {0, 0}, def.box, palette::Main(tone));
  return AddLabel(badge, {def.name, def.text, {0, 0}, def.box - 10.f, TextOn(tone, def.box.y * 0.62f)});
}

// The icon is taller than the strip and sticks out at its left end. At 180 by 52 it is 62.4 wide
// around -66, so it begins 7.2 before the strip does; the text box spans -32.8 to 76.8.
Label& AddPriceTag(Object& parent, const PriceTagDef& def) {
  const float side = def.size.y * 1.2f;
  Object& tag = AddPill(parent, def.at, def.size, def.color).GetObject();
  AddImage(tag, {.picture = def.icon, .at = {(def.size.y - def.size.x) / 2 - 2, 0}, .size = Vec2{side}});
  return AddLabel(tag, {.name = def.name,
                        .text = def.text,
                        .at = {def.size.y / 2 - 4, 0},
                        .box = {def.size.x - side - 8, def.size.y},
                        .style = {.size = def.size.y * 0.62f}});
}

Dialog& AddDialog(Object& parent, const DialogDef& def) {
  constexpr Color dusk = Color::Hex(0x3a2485, 0.66f);
  // The dialog goes on this hidden object, so opening it shows the cover and the panel together,
  // while the pop scales the panel alone.
  Object& screen = AddBlocker(parent, {.name = def.name, .hidden = true});
  if (def.dims) AddCover(screen, dusk);
  Object& panel = AddPanel(screen, {0, 0}, def.size);
  Dialog& dialog = screen.Add<Dialog>(panel);
  const Vec2 corner = def.size / 2.f;
  // The strip is centred on the panel's top edge. Being 220 narrower, it leaves room for the close
  // button: on a panel 600 wide it spans -190 to 190, and the button -310 to -222.
  AddTitle(
      panel,
      {.name = def.name + ".title", .text = def.title, .at = {0, corner.y}, .box = {def.size.x - 220, 92}});
  if (!def.canClose) return dialog;
  AddButton(panel, {.name = def.name + ".close",
                    .at = {34 - corner.x, corner.y},
                    .size = Vec2{Button::leastSize},
                    .tone = Tone::Warning,
                    .icon = KitPicture("close"),
                    .onClick = [&dialog] { dialog.Close(); }})
      .sound = "Ui/close";
  return dialog;
}

// The handler holds a reference to the dialog, which must therefore last as long as the button on
// its panel.
Button& AddOkButton(Dialog& dialog, std::string name, Vec2 at) {
  return AddButton(dialog.Panel(), {.name = std::move(name),
                                    .at = at,
                                    .size = {260, 104},
                                    .tone = Tone::Go,
                                    .icon = KitPicture("check"),
                                    .onClick = [&dialog] { dialog.Close(); }});
}

ScrollList& AddScrollList(Object& parent, const ObjectDef& place, const ScrollListDef& def) {
  Object& list = parent.AddChild(place);
  return list.Add<ScrollList>(def, list.AddChild());
}

}  // namespace zib
