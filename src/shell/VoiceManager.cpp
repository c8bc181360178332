/*
 * Builds the clip name from an act and its variant and plays it on the pet's single source, whose
 * pitch follows the growth stage.
 */
#include "shell/VoiceManager.h"

#include <fmt/core.h>

#include "shell/Growth.h"

namespace zib {
namespace {

constexpr float youngestPitch = 1.1f;
constexpr float fallPerStage = 0.025f;

}  // namespace

void VoiceManager::Say(std::string_view act, int random, int variants) {
  // A number outside the variants says nothing, so a caller can draw from a wider range to keep
  // the pet quiet at times.
  if (random >= 1 && random <= variants) Say(fmt::format("{}{}", act, random));
}

void VoiceManager::Say(std::string_view clip) {
  if (!character->IsLive()) return;
  character->clip = fmt::format("Voice/{}", clip);
  character->Play();
}

void VoiceManager::Pitch() { Pitch(prefs.Int("Character_Grow")); }

void VoiceManager::Pitch(int stage) {
  if (stage == growth::babyForm) stage = growth::firstStage;
  if (stage == growth::adultForm) stage = growth::lastStage;
  if (stage < growth::firstStage || stage > growth::lastStage) return;
  // The first stage speaks at 1.1, the next at 1.075.
  character->sound.pitch = youngestPitch - fallPerStage * static_cast<float>(stage - growth::firstStage);
}

}  // namespace zib
