// Text that wraps and shrinks to fit a box around its object.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace zib {

class Font;

struct TextStyle {
  enum class Align { Left = -1, Center, Right };

  float size = 34;
  Color color = Color::Hex(0x3b2a55);
  // With it, the letters shade from this colour at their foot up to `color` at the top of the capitals.
  std::optional<Color> bottom;
  std::optional<Color> shadow;
  Align align = Align::Center;
};

class Label : public Component {
 public:
  Label(std::string text, Vec2 box, const TextStyle& style) : style(style), text(std::move(text)), box(box) {}

  void SetText(std::string newText);
  void SetNumber(int number) { SetText(std::to_string(number)); }
  const std::string& Text() const { return text; }
  Vec2 Box() const { return box; }
  void SetBox(Vec2 newBox) {
    if (newBox == box) return;
    box = newBox;
    laidOutIn = nullptr;
  }
  // How far the text shrank to fit its box, 1 at its own size; 0 before it is laid out.
  float Fit() const { return layout.size / style.size; }
  // The size it is laid out at, in units.
  float LaidOutSize() const { return layout.size; }
  int LineCount() const { return static_cast<int>(layout.lines.size()); }
  // Where the laid-out text lies, around the object; wider or taller than the box when no size fits it.
  Rect Extent() const;
  void SetColor(Color color) { style.color = color; }
  void SetShadow(std::optional<Color> shadow) { style.shadow = shadow; }

 private:
  void OnLateUpdate() override { LayOut(); }
  void OnDraw(const DrawContext& context) override;

  void LayOut();

  TextStyle style;
  std::string text;
  Vec2 box;
  TextLayout layout;
  const Font* laidOutIn = nullptr;
};

}  // namespace zib
