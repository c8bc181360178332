// A place that shows at most one instance of a particle template, loaded only while it is shown.
#pragma once

#include "engine/Engine.h"

namespace zib {

class ParticleSlot {
 public:
  ParticleSlot(std::string path, Handle<Object> parent) : path(std::move(path)), parent(std::move(parent)) {}

  // False when one is shown already.
  bool Load() {
    if (particle) return false;
    particle = parent->GetScene().Instantiate(path, *parent);
    return true;
  }

  void Destroy() {
    if (particle) particle->Destroy();
    parent->GetScene().GetEngine().resources.UnloadUnused();
  }

 private:
  std::string path;
  Handle<Object> parent;
  Handle<Object> particle;
};

}  // namespace zib
