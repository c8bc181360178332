// The styled parts that screens are put together from. Each Add… makes a new child of `parent`.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"

namespace zib {

enum class Tone { Go, Selected, Reward, Warning, Second, Plain };

namespace palette {
inline constexpr Color ink = Color::Hex(0x3b2a55);
inline constexpr Color white = Color::Hex(0xffffff);
// A hollow in a panel, such as a bar's track.
inline constexpr Color hollow = Color::Hex(0xefe0cd);
Color Main(Tone tone);
Color Edge(Tone tone);
}  // namespace palette

// Text as it is written on a thing of that tone.
TextStyle TextOn(Tone tone, float size);
void SetTextTone(Label& label, Tone tone);
// The text for `key` in the player's language.
std::string Localized(const Object& anyObject, std::string_view key);
std::string KitPicture(std::string_view name);
std::string ButtonPicture(Tone tone);

// Grows from nothing with a small overshoot.
void PopIn(Object& object, float delay = 0);
// Rocks from side to side and settles upright.
void Wobble(Object& object);

struct ImageDef {
  std::string name;
  std::string picture;
  Vec2 at{0};
  std::optional<Vec2> size;
  Color color;
  bool hidden = false;
};
Image& AddImage(Object& parent, const ImageDef& def);

struct LabelDef {
  std::string name;
  std::string text;
  Vec2 at{0};
  Vec2 box{200, 44};
  TextStyle style;
};
Label& AddLabel(Object& parent, const LabelDef& def);

// A rounded strip of one colour.
Image& AddPill(Object& parent, Vec2 at, Vec2 size, Color color);
// A cream card, which blocks what it covers.
Object& AddPanel(Object& parent, Vec2 at, Vec2 size);
// A glossy strip with a heading on it; with an icon, the picture leads and the word follows.
Label& AddTitle(Object& parent, const LabelDef& def, Tone tone = Tone::Selected,
                const std::string& icon = {});

// Swallows touches; without a size, those of the whole screen.
Object& AddBlocker(Object& parent, const ObjectDef& def, std::optional<Vec2> size = {});
// Fills the whole screen with a colour, and lets touches through.
Image& AddCover(Object& parent, Color color);

// What a button of that size looks like, for a face that is put together by hand.
Image& AddButtonPlate(Object& parent, Vec2 size, Tone tone, Vec2 at = Vec2{0});

struct ButtonDef {
  std::string name;
  Vec2 at{0};
  Vec2 size{96};
  // Without one, the button is only what is put on its face.
  std::optional<Tone> tone = Tone::Plain;
  // With both, the picture leads and the word follows.
  std::string icon;
  std::string text;
  Anchor anchor = Anchor::Center;
  std::function<void()> onClick;
};
Button& AddButton(Object& parent, const ButtonDef& def);

enum class Pointing { Left, Right };
Button& AddArrowButton(Object& parent, Pointing pointing, ButtonDef def);
// The way back from a whole screen, at the top left under the top bar.
Button& AddBackButton(Object& parent, std::string name, std::function<void()> onClick);

Toggle& AddToggle(Object& parent, ButtonDef def);

struct BarDef {
  Vec2 at{0};
  Vec2 size;
  Color color;
  Color track = palette::hollow;
};
ProgressBar& AddProgressBar(Object& parent, const BarDef& def);

// A red dot with a count, or a strip with a word when it is wider. Show and hide the label's parent.
Label& AddBadge(Object& parent, const LabelDef& def, Tone tone = Tone::Warning);

struct PriceTagDef {
  std::string name;
  std::string icon;
  std::string text;
  Vec2 at{0};
  Vec2 size{180, 52};
  Color color = palette::white;
};
// An icon and an amount on a strip, which is the label's parent.
Label& AddPriceTag(Object& parent, const PriceTagDef& def);

struct DialogDef {
  // Its close button is "<name>.close".
  std::string name;
  std::string title;
  Vec2 size{600, 600};
  // Otherwise it has no close button, and waits for an answer.
  bool canClose = true;
  bool dims = true;
};
// Starts closed.
Dialog& AddDialog(Object& parent, const DialogDef& def);
// A green tick on its panel, which closes it.
Button& AddOkButton(Dialog& dialog, std::string name, Vec2 at);

ScrollList& AddScrollList(Object& parent, const ObjectDef& place, const ScrollListDef& def);

}  // namespace zib
