/*
 * Copies the race's settings out of its data once, into plain numbers. RaceTrack and
 * RacePlayerController keep references to the result, so it must outlive them both.
 */
#include "minigames/race/RaceTuning.h"

namespace zib {

// LaneChange divides by turnTime, so that must not be zero. The frequencies are compared with a
// draw from 0 to 1: 0.25 comes true about one time in four.
RaceTuning::RaceTuning(const Data& file)
    : gravity(ReadVec3(file["gravity"])),
      initialPathNumber(file["initialPathNumber"].Int(1)),
      initialCarNumber(file["initialCarNumber"].Int(0)),
      initialGoldNumber(file["initialGoldNumber"].Int(0)),
      treeAndRockFrequency(file["treeAndRockFrequency"].Float()),
      carFrequency(file["carFrequency"].Float()),
      reverseCarFrequency(file["reverseCarFrequency"].Float()),
      goldFrequency(file["goldFrequency"].Float()),
      minCarSpeed(file["minCarSpeed"].Positive()),
      maxCarSpeed(file["maxCarSpeed"].Positive()),
      initialSpeed(file["initialSpeed"].Positive()),
      playerSpeed(file["playerSpeed"].Positive()),
      increaseSpeedFactor(file["increaseSpeedFactor"].Positive()),
      turnTime(file["turnTime"].Positive()),
      rotateAngle(file["rotateAngle"].Float()),
      horizontalThresholdSwipe(file["horizontalThresholdSwipe"].Positive()),
      verticalThresholdSwipe(file["verticalThresholdSwipe"].Positive()),
      initialHealth(file["initialHealth"].Positive()),
      maxAngularVelocity(file["maxAngularVelocity"].Positive()) {}

}  // namespace zib
