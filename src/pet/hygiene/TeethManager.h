// The dirt on the two rows of teeth and their tartar: how it builds up, shows, and is cleaned.
#pragma once

#include "pet/Pet.h"
#include "pet/hygiene/CleaningRules.h"

namespace zib {

enum class TeethRow { Upper, Lower };

class TeethManager : public Component {
 public:
  // `dirt` are the spots on which tartar can show.
  TeethManager(Pet& pet, const CleaningRules& rules, std::vector<Handle<Object>> dirt)
      : pet(pet), state(pet.state.teeth), prefs(pet.shell.prefs), rules(rules), dirt(std::move(dirt)) {}

  // Winds the three timers on. What that makes dirty shows with the next Init.
  void Soil(float seconds);
  void Init();

  void TeethEnter();
  // Also pays the experience of a finished cleaning.
  void TeethExit();

  void OnPressBrush() { ReactToTool(); }
  void OnPressLaser();
  void OnReleaseLaser() { pet.hub.sound.VacuumStop(); }

  bool IsDirt(TeethRow row) const { return RowOf(row).isDirt; }
  // Counts a contact of the brush, and answers whether the row has had enough of them.
  bool Brush(TeethRow row) { return ++RowOf(row).count >= rules.contacts; }
  void Clean(TeethRow row);
  void RewardBrushing();
  void RemoveDirt(int spot);

  Signal<TeethRow> rowCleaned;

 private:
  struct Row {
    std::string_view timerKey;
    std::string picture;
    Material& material;
    bool& isDirt;
    int& count;
  };

  void OnStart() override { Soil(pet.shell.timeDiff); }

  Row RowOf(TeethRow row) const;
  void InitRow(const Row& row);
  void InitTartar();
  void OpenMouth();
  // The pet opens wide, or refuses when there is nothing to clean.
  void ReactToTool();
  void Reward();

  Pet& pet;
  TeethState& state;
  Preferences& prefs;
  CleaningRules rules;
  std::vector<Handle<Object>> dirt;
};

}  // namespace zib
