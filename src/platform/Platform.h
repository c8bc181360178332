// Everything outside the game that it talks to, but for its window.
#pragma once

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Consent.h"
#include "platform/GameServices.h"
#include "platform/Links.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/Reminders.h"
#include "platform/Sharing.h"

namespace zib {

struct Platform {
  Preferences& prefs;
  const Clock& clock;
  Analytics& analytics;
  Links& links;
  const Network& network;
  Reminders& reminders;
  Consent& consent;
  GameServices& gameServices;
  Sharing& sharing;
  // Such as "French" or "ChineseSimplified".
  std::string systemLanguage;
};

}  // namespace zib
