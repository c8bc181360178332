// Climbs with the tower, and carries the airship and the height scanner along.
#pragma once

#include "engine/physics/Collider2D.h"

namespace zib {

class StackerCamera : public Component {
 public:
  // The camera's height is the spawner's.
  explicit StackerCamera(Collider2D& heightScanner) : heightScanner(heightScanner) {}

  // Leaves room for a drop onto a box at that height. It never comes down for this.
  void RiseOver(float boxHeight);
  bool IsRising() const;
  // Comes down until the scanner meets the tower.
  void ActivateScanner() { heightScanner->GetObject().Show(); }
  bool IsScanning() const { return heightScanner->GetObject().IsActive(); }
  float Height() const { return GetObject().position.y; }

  // With the new height.
  Signal<float> moved;

 private:
  void OnCreate() override;
  void OnUpdate() override { ScrollCamera(); }
  void ScrollCamera();
  void DeactivateScanner(float foundAt);
  float ScannerHeight() const { return Height() + heightScanner->GetObject().position.y; }

  Handle<Collider2D> heightScanner;
  float highestPoint = 0;
};

}  // namespace zib
