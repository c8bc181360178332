/*
 * Passes brush contacts on one zone to TeethManager, and rinses the foam when its row turns clean,
 * whichever zone finished it.
 */
#include "pet/hygiene/TriggerBrush.h"

#include "pet/hygiene/CareTool.h"

namespace zib {

void TriggerBrush::OnCreate() {
  zone.collider->entered.Connect(*this, [this](const Contact2D& contact) { Enter(contact); });
  pet.teeth->rowCleaned.Connect(*this, [this](TeethRow row) {
    if (row == Row()) Shine();
  });
}

void TriggerBrush::Enter(const Contact2D& contact) {
  if (contact.name != tool::brush || !pet.teeth->IsDirt(Row())) return;
  zone.bubble->Play();
  zone.foam->Lather(contact.other->GetObject().WorldPosition());
  pet.hub.sound.Brush();
  // Brush is asked first, so contacts on every zone count. With 10 needed, a tenth on another zone
  // waits for the next on a "Right" one.
  if (!pet.teeth->Brush(Row()) || !IsNamed("Right")) return;
  pet.teeth->Clean(Row());
  CheckReward();
}

void TriggerBrush::CheckReward() {
  if (pet.teeth->IsDirt(TeethRow::Upper) || pet.teeth->IsDirt(TeethRow::Lower)) return;
  if (!std::exchange(isRewarded, true)) pet.teeth->RewardBrushing();
}

void TriggerBrush::Shine() {
  zone.foam->Rinse();
  zone.shine->Play();
}

}  // namespace zib
