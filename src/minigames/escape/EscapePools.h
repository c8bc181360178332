// Holds every piece of the escape's path, made once and hidden while it waits to be used again.
#pragma once

#include <map>

#include "engine/space/Transform3D.h"
#include "minigames/escape/PathGenerator.h"

namespace zib {

// The tag of a piece's collider.
std::string TagOf(Piece piece);

class EscapePools {
 public:
  // Makes the hidden object that is a pool's `index`th.
  using Template = std::function<Transform3D&(Piece piece, int index)>;
  struct Entry {
    Piece piece;
    Handle<Transform3D> transform;
  };

  void Fill(int initialGround, Template newTemplate);
  // Shows a waiting object there. An empty pool grows for a piece of the path, and yields nothing otherwise.
  Transform3D* Place(const PiecePlace& placement);
  std::vector<Entry> InUse() const;

 private:
  Transform3D& Grow(Piece piece);
  Transform3D* GetObject(Piece piece);

  Template make;
  std::map<Piece, std::vector<Handle<Transform3D>>> pools;
};

}  // namespace zib
