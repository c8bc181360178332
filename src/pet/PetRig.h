// The pet as a puppet: its animator, its appearance slots and the places where clothes hang.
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
  std::shared_ptr<Material> skin, eyes, shoes, collar, dress, ears, glasses, hairs, hats, extra, upperTeeth,
      lowerTeeth;

  Handle<Mesh> fat, fatDress;

  // The first four lie at the centre of the head, the last behind the centre of the body.
  Handle<Object> hatsAnchor, glassesAnchor, earsAnchor, hairsAnchor, extraAnchor;
};

PetRig BuildPetRig(Object& parent);

}  // namespace zib
