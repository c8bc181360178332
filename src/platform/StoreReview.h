// Asks the player for a rating, and knows when not to.
#pragma once

#include <functional>
#include <string>

namespace zib {

enum class RatingAction { Refuse, Postpone, Feedback, Rate };

// In the title and the messages, "$PRODUCT_NAME" stands for the game's name.
struct RatingTexts {
  std::string title;
  std::string message;
  std::string lowRatingMessage;
  std::string highRatingMessage;
  std::string postponeButton;
  std::string refuseButton;
  std::string rateButton;
  std::string cancelButton;
  std::string feedbackButton;
};

class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual bool CanRequestRating() const = 0;
  // Opens the dialog whether or not a request is allowed.
  virtual void RequestRating(RatingTexts texts, std::function<void(RatingAction)> onAnswer) = 0;
  virtual void DisableRatingRequest() = 0;
};

}  // namespace zib
