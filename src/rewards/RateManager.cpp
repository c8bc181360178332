#include "rewards/RateManager.h"

#include <fmt/core.h>

namespace zib {
namespace {

constexpr std::string_view mailSubject = "FEEDBACK/SUGGESTIONS";
constexpr std::string_view mailBody = "Please enter your message here \n \n \n \n______________";

}  // namespace

// A child is never asked, since the answers lead out of the game.
void RateManager::RatePrompt() {
  if (!shell.isCoppa && shell.prefs.Int("Rate") == 1 && shell.review.CanRequestRating()) Rate();
}

void RateManager::Rate() {
  const auto text = [this](std::string_view key) { return Localized(GetObject(), key); };
  shell.review.RequestRating(
      {.title = text("Rate") + " $PRODUCT_NAME",
       .message = text("How would you rate") + " $PRODUCT_NAME?",
       .lowRatingMessage = text("That's bad. Would you like to give us some feedback instead?"),
       .highRatingMessage = text("Awesome! Let's do it!"),
       .postponeButton = text("Not Now"),
       .refuseButton = text("Don't Ask Again"),
       .rateButton = text("Rate Now!"),
       .cancelButton = text("Cancel"),
       .feedbackButton = text("Rate")},
      [self = Handle<RateManager>(*this)](RatingAction action) {
        if (self) self->RatingCallback(action);
      });
}

void RateManager::RatingCallback(RatingAction action) {
  if (action == RatingAction::Rate) OpenReviewPage();
  // The dialog's answer to a low rating offers to write to us instead.
  if (action == RatingAction::Feedback) SendFeedback();
  if (action == RatingAction::Rate || action == RatingAction::Feedback) shell.review.DisableRatingRequest();
}

void RateManager::RateGood() {
  OpenReviewPage();
  RateNo();
}

void RateManager::RateBad() {
  SendFeedback();
  RateNo();
}

void RateManager::SendFeedback() {
  shell.links.Open(fmt::format("mailto:{}?subject={}&body={}", shell.settings.supportAddress,
                               EscapeUrl(mailSubject), EscapeUrl(mailBody)));
}

// The confetti is all the answer that a build without a store has.
void RateManager::OpenReviewPage() {
  hub.particle.Play();
  hub.sound.Bonus();
  if (const auto& page = shell.settings.links.store) shell.links.Open(*page);
}

}  // namespace zib
