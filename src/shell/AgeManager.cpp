/*
 * Decides on creation whether to ask for a year of birth or to go straight to Init with the stored
 * answer. When asking, scrolling updates the year, and AgeCheck turns it into a stored audience,
 * sets the consent status, hides the menu and runs Init.
 */
#include "shell/AgeManager.h"

#include "engine/core/Log.h"
#include "shell/Controller.h"

namespace zib {
namespace {

constexpr std::string_view audienceKey = "IsCoppa";
constexpr int notAsked = 0;
constexpr int child = 1;
constexpr int notAChild = 2;

constexpr int eeaConsentAge = 16;
constexpr int otherConsentAge = 13;

}  // namespace

void AgeManager::OnCreate() {
  centerChild->centered.Connect(*this, [this](const Object& item) { GetCenterIndex(item); });
  shell.prefs.Int(audienceKey) == notAsked ? CheckEEARegionCallback(shell.consent.GetRegion()) : Init();
}

void AgeManager::CheckEEARegionCallback(Consent::Region result) {
  consentAge = result == Consent::Region::Other ? otherConsentAge : eeaConsentAge;
  asking.Raise();
  ageMenu->Show();
  Log("Consent Age is : {}", consentAge);
}

void AgeManager::GetCenterIndex(const Object& centeredItem) {
  currentAge = centeredItem.name.find('-') == std::string::npos ? std::stoi(centeredItem.name) : 0;
  yearChanged.Raise();
}

void AgeManager::AgeCheck() {
  if (!HasYear()) return;
  // Only years are compared: for 2011 in 2024 the result is 13, which is not below a consent age
  // of 13, whatever the birthday.
  const bool isChild = int{shell.clock.Today().year()} - currentAge < consentAge;
  // Has to be stored before Init, which reads it back.
  shell.prefs.SetInt(audienceKey, isChild ? child : notAChild);
  shell.consent.SetStatus(isChild ? Consent::Status::Revoked : Consent::Status::Granted);
  ageMenu->Hide();
  Init();
  answered.Raise();
}

void AgeManager::Init() {
  const bool isCoppa = shell.prefs.Int(audienceKey) == child;
  for (const Handle<Object>& object : hub.coppa) object->SetActive(!isCoppa);
  shell.controller->Init(isCoppa);
}

}  // namespace zib
