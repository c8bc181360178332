/*
 * Maps each screen to its template, atlases or tools texture, and keeps what was loaded in one
 * slot per screen. `Load` fills the slot and `Destroy` empties it. A screen with a template needs
 * its parent set before it is loaded.
 */
#include "shell/ScreenGraphics.h"

#include "engine/Engine.h"

namespace zib {
namespace {

// An empty field means that the screen has no artwork of that kind, and `Load` skips it.
struct Artwork {
  std::string_view objectTemplate;
  std::vector<std::string_view> atlases;
  std::string_view toolsTexture;
};

Artwork ArtworkOf(Graphics graphics) {
  switch (graphics) {
    using enum Graphics;
    case New: return {"Background/New/Graphics"};
    case Promo: return {"Background/Promo/Graphics"};
    case LevelUp: return {"Background/LevelUp/Graphics"};
    case Dressing: return {"Background/Dressing/Graphics"};
    case MakeUp: return {"Background/MakeUp/Graphics"};
    case Challenge: return {"Background/Challenge/Graphics"};
    case Photo:
    case PhotoFree: return {"Background/Photo/Graphics"};
    case Intro: return {"Background/Intro/Graphics"};
    case Level: return {.atlases = {"Atlas/Level/Level01", "Atlas/Level/Level02"}};
    case Games: return {.atlases = {"Atlas/Games/Games"}};
    case Purikura: return {.atlases = {"Atlas/Purikura/Purikura"}};
    case Food: return {.atlases = {"Atlas/Food/Food"}};
    case Wheel: return {"Background/Wheel/Graphics", {"Atlas/Wheel/Wheel"}};
    case City: return {"Background/City/Graphics", {"Atlas/City/City"}};
    case Teeth: return {.toolsTexture = "Background/Teeth/Tools"};
  }
  return {};
}

}  // namespace

// One release serves both photo screens.
ScreenGraphics::Loaded& ScreenGraphics::SlotOf(Graphics graphics) {
  // Only the slot is shared: `Load` still looks up the parent under the value it was given, so
  // each photo screen needs its own.
  return loaded[graphics == Graphics::PhotoFree ? Graphics::Photo : graphics];
}

void ScreenGraphics::Load(Graphics graphics) {
  const Artwork artwork = ArtworkOf(graphics);
  Resources& resources = scene.GetEngine().resources;
  Loaded& slot = SlotOf(graphics);
  // A second load would leave the first instance with no way to release it.
  if (slot.instance) slot.instance->Destroy();
  // Lets go of the old atlases, so that the slot holds only what this load adds.
  slot = {};
  for (const std::string_view atlas : artwork.atlases) slot.atlases.push_back(resources.LoadAtlas(atlas));
  // `at` throws when no parent was set; screens with atlases alone never get that far.
  if (!artwork.objectTemplate.empty())
    slot.instance = scene.Instantiate(artwork.objectTemplate, *parents.at(graphics));
  if (!artwork.toolsTexture.empty())
    tools->SetTexture("_MainTex", resources.LoadPicture(artwork.toolsTexture));
  scene.GetEngine().DrawAhead();
}

void ScreenGraphics::Destroy(Graphics graphics) {
  Loaded& slot = SlotOf(graphics);
  if (slot.instance) slot.instance->Destroy();
  slot = {};
  if (!ArtworkOf(graphics).toolsTexture.empty()) tools->SetTexture("_MainTex", nullptr);
  // This comes last, when the instance, the slot's atlases and the tools texture are no longer
  // held here and can count as unused.
  scene.GetEngine().resources.UnloadUnused();
}

}  // namespace zib
