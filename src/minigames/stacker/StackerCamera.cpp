/*
 * Each frame moves the camera up towards a target above the tower, or down while the scanner is
 * shown, and raises the height it reached. Whoever hides the scanner ends the descent and sets the
 * next target.
 */
#include "minigames/stacker/StackerCamera.h"

#include "minigames/stacker/Box.h"

namespace zib {
namespace {

constexpr float speed = 5 * Box::metre;
// From the middle of the top box to the highest point, and from there to the spawner.
constexpr float overTheBox = 2 * Box::metre;
constexpr float clearance = 1 * Box::metre;
constexpr float lowestScan = 1.5f * Box::metre;

}  // namespace

void StackerCamera::OnCreate() {
  heightScanner->entered.Connect(*this, [this](const Contact2D&) { DeactivateScanner(ScannerHeight()); });
}

// A box at 4 metres puts the highest point at 6, so the camera stops at 7.
void StackerCamera::RiseOver(float boxHeight) { highestPoint = boxHeight + overTheBox; }

bool StackerCamera::IsRising() const { return Height() < highestPoint + clearance; }

void StackerCamera::DeactivateScanner(float foundAt) {
  highestPoint = foundAt;
  heightScanner->GetObject().Hide();
}

void StackerCamera::ScrollCamera() {
  // The scanner may meet nothing on a low or empty pier, and this ends the descent there.
  if (IsScanning() && ScannerHeight() < lowestScan) DeactivateScanner(0);
  float& height = GetObject().position.y;
  if (IsScanning())
    height -= speed * DeltaTime();
  else if (IsRising())
    height = std::min(height + speed * DeltaTime(), highestPoint + clearance);
  moved.Raise(height);
}

}  // namespace zib
