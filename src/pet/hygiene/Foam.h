// The foam that clings to one patch of fur or of teeth, until it is rinsed or hidden.
#pragma once

#include "engine/scene/Object.h"

namespace zib {

// Its blobs are the children of its object.
class Foam : public Component {
 public:
  explicit Foam(Vec2 patchSize) : reach(patchSize / 3.f), blobSize(patchSize.x * 0.85f) {}

  // Puts a blob as near to that point as it can, unless there is one already.
  void Lather(Vec2 world);
  void Rinse();

 private:
  void OnDisable() override { GetObject().DestroyChildren(); }

  // How far from the object a blob may sit.
  Vec2 reach;
  float blobSize;
  std::vector<Handle<Object>> clinging;
};

}  // namespace zib
