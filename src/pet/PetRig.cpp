/*
 * Builds the pet in a fixed order: materials, then the puppet that wears them, then the animator,
 * and last the handles to single parts. Callers change the pet's looks through the materials in
 * the rig, which the puppet shares.
 */
#include "pet/PetRig.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/animation/Puppet.h"
#include "engine/core/FatalError.h"

namespace zib {

Handle<Object> PetRig::Part(std::string_view name) const {
  Object* part = character->Find(name);
  // A model without a part that is asked for stops here with its name, instead of handing out an
  // empty handle.
  if (!part) throw FatalError(fmt::format("the pet has no part \"{}\"", name));
  return *part;
}

PetRig BuildPetRig(Object& parent, std::string_view machine) {
  PetRig rig{.character = parent.AddChild({.name = "pet"})};
  rig.skin = std::make_shared<Material>(std::vector<std::string>{"_Skin", "_Outfit", "_Cheek", "_Painting",
                                                                 "_Lip", "_Eye", "_Dirt", "_ShadowHat"});
  // The slots need their materials before BuildPuppet, which is given these same pointers. Putting
  // a new material in a slot later would not change the one handed over here.
  for (auto* slot : {&rig.eyes, &rig.shoes, &rig.collar, &rig.dress, &rig.ears, &rig.glasses, &rig.hairs,
                     &rig.hairsGloss, &rig.hats, &rig.extra, &rig.upperTeeth, &rig.lowerTeeth}) {
    *slot = std::make_shared<Material>();
  }

  Resources& resources = parent.GetScene().GetEngine().resources;
  BuildPuppet(*rig.character, resources.Read("models/Pet"),
              {{"skin", rig.skin},
               {"eyes", rig.eyes},
               {"shoes", rig.shoes},
               {"collar", rig.collar},
               {"dress", rig.dress},
               {"ears", rig.ears},
               {"glasses", rig.glasses},
               {"hairs", rig.hairs},
               {"hairsGloss", rig.hairsGloss},
               {"hats", rig.hats},
               {"extra", rig.extra},
               {"upperTeeth", rig.upperTeeth},
               {"lowerTeeth", rig.lowerTeeth}});
  rig.clip = rig.character->Add<Animator>(StateMachine::Load(resources, machine), *rig.character);

  // Part finds these only once BuildPuppet has filled the character, and each must carry a Mesh,
  // since the result of Get is dereferenced unchecked.
  rig.fat = *rig.Part("body")->Get<Mesh>();
  rig.fatDress = *rig.Part("dress")->Get<Mesh>();
  rig.hairMeshes = {*rig.Part("hair")->Get<Mesh>(), *rig.Part("hairBehind")->Get<Mesh>(),
                    *rig.Part("hairGloss")->Get<Mesh>(), *rig.Part("hairBehindGloss")->Get<Mesh>()};
  rig.tuft = rig.Part("tuft");
  rig.earsAndMane = {rig.Part("earRootLeft"), rig.Part("earRootRight"), rig.Part("mane")};
  return rig;
}

}  // namespace zib
