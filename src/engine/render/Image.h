// Shows a picture. It holds the picture only while it is live, so a closed screen keeps no texture.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace zib {

class Image : public Component {
 public:
  enum class Fill { FromLeft, FromBottom, Clockwise };

  // Without a path, a plain fill of `size`.
  explicit Image(std::string path = {}) : path(std::move(path)) {}

  void SetPicture(std::string newPath);
  // One made while the game runs, such as a capture of the screen; the image holds it, shown or not.
  void SetPicture(std::shared_ptr<const Picture> made);
  const std::string& Path() const { return path; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  // Stretches the picture's canvas around the object's position; without it, the picture lies as drawn.
  std::optional<Vec2> size;
  Color color;
  bool additive = false;
  Fill fill = Fill::FromLeft;

 private:
  void OnStart() override { Load(); }
  void OnEnable() override { Load(); }
  void OnDisable() override { picture.reset(); }
  void OnDraw(const DrawContext& context) override;

  void Load();
  void DrawPatch(const DrawContext& context, const Picture& shown, const Rect& source,
                 const Rect& target) const;
  void DrawSliced(const DrawContext& context, const Picture& shown, const Rect& middle) const;
  void DrawSector(const DrawContext& context, const Picture& shown) const;
  Rect Box(const Picture& shown) const { return size ? Rect::Around({0, 0}, *size) : shown.frame; }

  std::string path;
  std::shared_ptr<const Picture> picture;
  std::shared_ptr<const Picture> made;
  float fillAmount = 1;
};

}  // namespace zib
