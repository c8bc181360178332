/*
 * Reads the escape's settings from a data file, in which each group has a section of its own.
 * EscapeTuning passes every section to the constructor of the matching group.
 */
#include "minigames/escape/EscapeTuning.h"

namespace zib {

// The read of maxGroundNumber takes minGroundNumber, so the latter must stay declared, and
// therefore initialised, first. scoreToCreateNewTrap divides the score in
// PathGenerator::CreatePath and must not be zero.
PathTuning::PathTuning(const Data& data)
    : coinFrequency(data["coinFrequency"].Float()),
      stairFrequency(data["stairFrequency"].Float()),
      hiddenGroundFrequency(data["hiddenGroundFrequency"].Float()),
      trapFrequency(data["trapFrequency"].Float()),
      obstacleFrequency(data["obstacleFrequency"].Float()),
      minGroundNumber(data["minGroundNumber"].Int(1)),
      maxGroundNumber(data["maxGroundNumber"].Int(minGroundNumber)),
      initialGround(data["initialGround"].Int(1)),
      scoreToCreateNewTrap(data["scoreToCreateNewTrap"].Int(1)) {}

// The fireball's speed is a multiple of maxMovingSpeed, so raising this quickens both.
RunnerTuning::RunnerTuning(const Data& data)
    : maxMovingSpeed(data["maxMovingSpeed"].Positive()),
      minMovingSpeed(data["minMovingSpeed"].Positive()),
      maxJumpForce(data["maxJumpForce"].Positive()),
      minJumpForce(data["minJumpForce"].Positive()),
      gravity(data["gravity"].Positive()),
      smoothFixedPosTime(data["smoothFixedPosTime"].Positive()) {}

// A jump comes back to its starting height after about twice its force divided by gravity: force
// 10 under gravity 20 lasts a second.
FireBallTuning::FireBallTuning(const Data& data)
    : maxDistance(data["maxDistance"].Positive()),
      oneStepJumpForce(data["oneStepJumpForce"].Positive()),
      twoStepJumpForce(data["twoStepJumpForce"].Positive()),
      gravity(data["gravity"].Positive()) {}

EscapeCameraTuning::EscapeCameraTuning(const Data& data)
    : smoothTime(data["smoothTime"].Positive()),
      goDownSmoothTime(data["goDownSmoothTime"].Positive()),
      followSpeedFactor(data["followSpeedFactor"].Positive()) {}

EscapeTuning::EscapeTuning(const Data& file)
    : path(file["path"]),
      runner(file["runner"]),
      fireBall(file["fireBall"]),
      camera(file["camera"]),
      bulletSpeed(file["bulletSpeed"].Positive()) {}

}  // namespace zib
