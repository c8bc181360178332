/*
 * Decides from two saved values whether the player may be asked for a rating, and asks in a
 * dialog. RequestRating does not consult CanRequestRating; that is left to its caller. It saves
 * the day before any answer comes, so a dialog that is never answered also counts as a request.
 */
#include "platform/LocalStoreReview.h"

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/screens/RatingDialog.h"

namespace zib {
namespace {

constexpr std::string_view disabledKey = "Review_Disabled";
constexpr std::string_view askedKey = "Review_AskedDay";
constexpr int daysBetweenRequests = 3;

void PutInProductName(std::string& text) {
  constexpr std::string_view slot = "$PRODUCT_NAME";
  if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), productName);
}

}  // namespace

int LocalStoreReview::Today() const {
  return static_cast<int>(std::chrono::sys_days(clock.Today()).time_since_epoch().count());
}

bool LocalStoreReview::CanRequestRating() const {
  // Without a saved day this compares 0, which is long past. After a request on day 20000 it holds
  // again from day 20003.
  return prefs.Int(disabledKey) == 0 && prefs.Int(askedKey) <= Today() - daysBetweenRequests;
}

void LocalStoreReview::DisableRatingRequest() { prefs.SetInt(disabledKey, 1); }

void LocalStoreReview::RequestRating(RatingTexts texts, std::function<void(RatingAction)> onAnswer) {
  // One dialog at a time: a second request is dropped, and its callback is not called.
  if (dialog) return;
  prefs.SetInt(askedKey, Today());
  for (std::string* text : {&texts.title, &texts.message, &texts.lowRatingMessage, &texts.highRatingMessage})
    PutInProductName(*text);
  dialog = BuildRatingDialog(GetEngine().CurrentScene().Root(), texts, [this, onAnswer](RatingAction action) {
    dialog->Destroy();
    if (action == RatingAction::Refuse) DisableRatingRequest();
    onAnswer(action);
  });
}

}  // namespace zib
