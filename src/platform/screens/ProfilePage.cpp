/*
 * Lays a blocker with sky, title and back button over the overlay, and returns it for the caller
 * to fill.
 */
#include "platform/screens/ProfilePage.h"

#include "engine/Engine.h"

namespace zib {

Object& AddProfilePage(Object& overlay, const std::string& name, std::string title) {
  constexpr float headingY = 568;
  Engine& engine = overlay.GetScene().GetEngine();
  engine.audio.Play("Ui/pop");
  Object& page = AddBlocker(overlay, {.name = name});
  AddImage(page, {.picture = "Background/LevelUp/sky"});
  AddTitle(page.AddChild({.at = {0, headingY}, .anchor = Anchor::Top}),
           {.name = name + ".title", .text = std::move(title), .box = {440, 96}}, Tone::Second);
  Button& back = AddBackButton(page, name + ".back", [&page, &engine] {
    // The page goes before the unloading, because its pictures are in use while it stands.
    page.Destroy();
    engine.resources.UnloadUnused();
  });
  back.GetObject().position.y = headingY;
  return page;
}

}  // namespace zib
