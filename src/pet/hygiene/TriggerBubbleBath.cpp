/*
 * Sorts what touches the body patches by the name of the collider. The sponge counts as soap on
 * entering and lathers while it stays; the shower rinses while it stays, and DirtManager decides
 * whether that ends the bath. The patches belong to the pet, not to the page, so they are switched
 * here.
 */
#include "pet/hygiene/TriggerBubbleBath.h"

#include "pet/AnimationManager.h"
#include "pet/hygiene/CareTool.h"
#include "pet/hygiene/DirtManager.h"

namespace zib {
namespace {

constexpr float bubblesLinger = 0.1f;
constexpr int oneDropBreaksIn = 25;

}  // namespace

void TriggerBubbleBath::OnCreate() {
  for (const BathPatch& patch : widgets.patches) {
    // The patch is captured by reference, so the list must not change after this.
    patch.collider->entered.Connect(*this, [this, &patch](const Contact2D& contact) {
      Enter(contact);
      Stay(contact, patch);
    });
    patch.collider->stayed.Connect(*this, [this, &patch](const Contact2D& contact) { Stay(contact, patch); });
    patch.collider->exited.Connect(*this, [this](const Contact2D&) { Exit(); });
  }
}

void TriggerBubbleBath::OnDisable() {
  ShowPatches(false);
  DisableBubble();
}

void TriggerBubbleBath::ShowPatches(bool on) {
  for (const BathPatch& patch : widgets.patches) patch.collider->GetObject().SetActive(on);
}

void TriggerBubbleBath::Enter(const Contact2D& contact) {
  if (contact.name == tool::sponge) {
    pet.dirt->Soap();
    pet.hub.sound.Bubble();
    pet.bathStepTaken.Raise(BathStep::Soaped);
  } else if (contact.name == tool::water) {
    pet.animation->Shower();
  }
}

void TriggerBubbleBath::Stay(const Contact2D& contact, const BathPatch& patch) {
  if (contact.name == tool::sponge) {
    Cancel("DisableBubble");
    widgets.bubble->Play();
    patch.foam->Lather(contact.other->GetObject().WorldPosition());
    pet.animation->ShowerSpongeEnter();
  } else if (contact.name == tool::shower) {
    widgets.splash->Play();
    patch.foam->Rinse();
    pet.dirt->Rinse();
  }
}

void TriggerBubbleBath::Exit() {
  // Rubbing leaves one patch just before it enters the next. The short delay, which Stay cancels,
  // keeps the bubbles and the pet's reaction from breaking off between the two.
  Cancel("DisableBubble");
  After("DisableBubble", GetEngine().effectsRandom.Float(0, bubblesLinger), [this] { DisableBubble(); });
}

void TriggerBubbleBath::DisableBubble() {
  widgets.bubble->Stop();
  pet.animation->ShowerSpongeExit();
}

void TriggerBubbleBath::BreakDrops() {
  Random& random = GetEngine().effectsRandom;
  for (Particles::Particle& drop : widgets.water->InFlight()) {
    const auto isHit = [&](const BathPatch& patch) { return patch.collider->Contains(drop.position); };
    // The draw comes first, so the test against the patches runs for about one drop in 25 each
    // frame.
    if (random.Int(0, oneDropBreaksIn) == 1 && std::ranges::any_of(widgets.patches, isHit)) {
      drop.startSize = random.Float(0, drop.startSize);
    }
  }
}

}  // namespace zib
