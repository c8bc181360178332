// Five stars to choose from. Many lead on to a rating, and few to an offer of feedback.
#pragma once

#include "engine/ui/Kit.h"
#include "platform/StoreReview.h"

namespace zib {

// Opens at once; whoever gets the answer destroys it.
Object& BuildRatingDialog(Object& parent, const RatingTexts& texts,
                          const std::function<void(RatingAction)>& answer);

}  // namespace zib
