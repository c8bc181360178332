// Store review with a dialog of our own. It keeps a refusal for good, and a "not now" for some days.
#pragma once

#include "engine/scene/Object.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/StoreReview.h"

namespace zib {

class LocalStoreReview : public Component, public StoreReview {
 public:
  LocalStoreReview(Preferences& prefs, const Clock& clock) : prefs(prefs), clock(clock) {}

  bool CanRequestRating() const override;
  void RequestRating(RatingTexts texts, std::function<void(RatingAction)> onAnswer) override;
  void DisableRatingRequest() override;

 private:
  int Today() const;

  Preferences& prefs;
  const Clock& clock;
  Handle<Object> dialog;
};

}  // namespace zib
