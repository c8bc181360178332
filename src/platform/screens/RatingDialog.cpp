/*
 * Builds a dialog with a row of stars and three steps, of which one shows at a time. It opens on
 * the asking step; a chosen star swaps that for the low or the high step. The buttons of the
 * steps, and closing the dialog, report a RatingAction through answer. The number of stars itself
 * is not reported, and the dialog is not destroyed here.
 */
#include "platform/screens/RatingDialog.h"

#include <fmt/core.h>

namespace zib {
namespace {

constexpr int starCount = 5;
// The fewest stars that lead to the rating step: 4 and 5 do, while 1 to 3 lead to feedback.
constexpr int highRating = 4;
constexpr float starPitch = 104;
constexpr float starStagger = 0.05f;

// What the dialog shows before any star is chosen, after few, or after many.
struct StepDef {
  struct Choice {
    std::string name;
    std::string icon;
    std::string text;
    Tone tone;
    RatingAction action;
  };

  std::string picture;
  std::string message;
  std::array<Choice, 2> choices;
};

// Builds a step hidden, since all of them share the same place on the panel.
Object& AddStep(Object& panel, const StepDef& def, const std::function<void(RatingAction)>& answer) {
  Object& step = panel.AddChild({.hidden = true});
  AddImage(step, {.picture = "Atlas/Rating/" + def.picture, .at = {0, 200}});
  AddLabel(step, {.name = "rating.message", .text = def.message, .at = {0, 36}, .box = {520, 90}});
  // The two buttons stand at -188 and -294, and their height of 92 leaves a gap of 14.
  for (float y = -188; const StepDef::Choice& choice : def.choices) {
    // The handler copies answer and the action, because def is a temporary that is gone by the
    // time of a click.
    AddButton(step, {.name = "rating." + choice.name,
                     .at = {0, y},
                     .size = {420, 92},
                     .tone = choice.tone,
                     .icon = choice.icon,
                     .text = choice.text,
                     .onClick = [answer, action = choice.action] { answer(action); }});
    y -= 106;
  }
  return step;
}

void AddStars(Object& panel, const std::function<void(int)>& onChosen) {
  Object& row = panel.AddChild({.at = {0, -68}});
  for (int stars = 1; stars <= starCount; ++stars) {
    // The offset centres the row: five stars stand at -208, -104, 0, 104 and 208.
    Button& button =
        AddButton(row, {.name = fmt::format("rating.star{}", stars),
                        .at = {starPitch * (static_cast<float>(stars - 1) - (starCount - 1) / 2.f), 0},
                        .tone = {}});
    AddImage(button.Face(), {.picture = "Atlas/Rating/starHollow"});
    AddImage(button.Face(), {.name = "lit", .picture = "Atlas/Rating/star", .hidden = true});
    button.sound = "Ui/pop";
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the copied std::function.
    button.clicked.Connect([&row, stars, onChosen] {
      // Goes over the whole row, so that a lower choice also puts stars out: after 5, choosing 2
      // hides the lit pictures of stars 3 to 5.
      for (int k = 0; k < starCount; ++k) {
        // Relies on child k of the row being star k + 1, so nothing else may be added to the row.
        Object& lit = *row.Children()[k]->Find("lit");
        lit.SetActive(k < stars);
        PopIn(lit, starStagger * static_cast<float>(k));
      }
      onChosen(stars);
    });
  }
}

}  // namespace

Object& BuildRatingDialog(Object& parent, const RatingTexts& texts,
                          const std::function<void(RatingAction)>& answer) {
  using enum RatingAction;
  Dialog& dialog = AddDialog(parent, {.name = "rating", .title = texts.title, .size = {600, 760}});
  // Closing the dialog without an answer counts as putting it off.
  dialog.closed.Connect([answer] { answer(Postpone); });
  Object& panel = dialog.Panel();

  const auto icon = [](std::string_view name) { return fmt::format("Atlas/Rating/{}", name); };
  const StepDef::Choice postpone{"postpone", icon("later"), texts.postponeButton, Tone::Second, Postpone};
  const StepDef::Choice refuse{"refuse", KitPicture("close"), texts.refuseButton, Tone::Warning, Refuse};
  const StepDef::Choice feedback{"feedback", icon("mail"), texts.feedbackButton, Tone::Go, Feedback};
  const StepDef::Choice rate{"rate", icon("rate"), texts.rateButton, Tone::Go, Rate};
  // Reports the same action as "postpone", so the receiver cannot tell the two buttons apart.
  const StepDef::Choice cancel{"cancel", KitPicture("close"), texts.cancelButton, Tone::Second, Postpone};
  Object& asking = AddStep(panel, {"asking", texts.message, {postpone, refuse}}, answer);
  Object& low = AddStep(panel, {"sorry", texts.lowRatingMessage, {feedback, cancel}}, answer);
  Object& high = AddStep(panel, {"delighted", texts.highRatingMessage, {rate, cancel}}, answer);
  // Stars can be chosen again: asking stays hidden, and exactly one of the other two steps shows.
  AddStars(panel, [&asking, &low, &high](int stars) {
    asking.Hide();
    low.SetActive(stars < highRating);
    high.SetActive(stars >= highRating);
  });
  // AddStep() leaves every step hidden, so the first is shown before the dialog opens.
  asking.Show();
  dialog.Open();
  return dialog.GetObject();
}

}  // namespace zib
