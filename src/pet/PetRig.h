// The pet as a puppet: its animator and its appearance slots.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"

namespace zib {

struct PetRig {
  // The layer of `clip` that holds the reactions.
  static constexpr int reactionLayer = 1;

  // A part of models/Pet.json. Throws FatalError when there is none of that name.
  Handle<Object> Part(std::string_view name) const;

  // Stands on its origin. No clip moves it, so its place and scale are the caller's.
  Handle<Object> character;
  Handle<Animator> clip;

  // All start without textures, and draw nothing until their lowest layer has one.
  std::shared_ptr<Material> skin, eyes, shoes, collar, dress, ears, glasses, hairs, hairsGloss, hats, extra,
      upperTeeth, lowerTeeth;

  Handle<Mesh> fat, fatDress;
  std::array<Handle<Mesh>, 4> hairMeshes;

  // What would poke through a hat, and through a hood.
  Handle<Object> tuft;
  std::array<Handle<Object>, 3> earsAndMane;
};

PetRig BuildPetRig(Object& parent, std::string_view machine = "models/PetMachine");

}  // namespace zib
