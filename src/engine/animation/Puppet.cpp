/*
 * Walks a model's data depth first and gives the parent one child object for each part, with the
 * components that the part's data asks for.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/Spring.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"

namespace zib {

void BuildPuppet(Object& root, const Data& model, const Materials& materials) {
  for (const Data& def : model.Items("parts")) {
    def.AllowOnly(
        {"name", "at", "rotation", "scale", "hidden", "picture", "material", "mesh", "spring", "parts"});
    Object& part = root.AddChild(
        {.name = def["name"].String(), .at = def.Pair("at", Vec2{0}), .hidden = def.Bool("hidden", false)});
    part.rotation = def.Float("rotation", 0);
    part.scale = def.Pair("scale", Vec2{1});
    if (const auto picture = def.Find("picture")) part.Add<Image>(picture->String());
    if (const auto mesh = def.Find("mesh")) {
      // Only a part with a mesh needs a material, so the default empty `materials` suits a model
      // without meshes.
      const auto material = materials.find(def["material"].String());
      if (material == materials.end()) def["material"].Fail("is not a material of this puppet");
      part.Add<Mesh>(*mesh, material->second);
    }
    if (const auto spring = def.Find("spring")) part.Add<Spring>(*spring);
    // `def` takes the place of the model here, so its own parts become children of `part`.
    BuildPuppet(part, def, materials);
  }
}

}  // namespace zib
