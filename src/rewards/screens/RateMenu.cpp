/*
 * Builds the rating dialog from one question and four buttons, each tied to a RateManager method.
 * All the buttons are made by one local helper, which translates the text and wires the click.
 */
#include "rewards/screens/RateMenu.h"

namespace zib {

Dialog& BuildRateMenu(Object& panels, RateManager& rate) {
  Dialog& dialog =
      AddDialog(panels, {.name = "rateMenu", .title = Localized(panels, "Feedback"), .size = {600, 760}});
  Object& panel = dialog.Panel();
  AddImage(panel, {.picture = "Atlas/Rating/asking", .at = {0, 200}});
  AddLabel(
      panel,
      {.name = "rateMenu.text", .text = Localized(panel, "Rate question"), .at = {0, 44}, .box = {520, 70}});

  const auto addAnswer = [&](ButtonDef def, void (RateManager::*answer)()) {
    def.text = Localized(panel, def.text);
    // The method pointer is copied because the helper's parameter is gone by the time of a click;
    // the dialog and manager are referenced and must outlive the button.
    def.onClick = [&dialog, &rate, answer] {
      dialog.Close();
      (rate.*answer)();
    };
    AddButton(panel, def);
  };
  constexpr Vec2 wide{524, 104};
  constexpr Vec2 narrow{256, 88};
  addAnswer({"rateMenu.good", {0, -60}, wide, Tone::Go, "Atlas/Rating/heart", "Rate good"},
            &RateManager::RateGood);
  addAnswer({"rateMenu.bad", {0, -178}, wide, Tone::Second, "Atlas/Rating/mail", "Rate bad"},
            &RateManager::RateBad);
  addAnswer({"rateMenu.later", {-134, -294}, narrow, Tone::Selected, "Atlas/Rating/later", "Rate later"},
            &RateManager::RateLater);
  addAnswer({"rateMenu.no", {134, -294}, narrow, Tone::Warning, KitPicture("close"), "Rate no"},
            &RateManager::RateNo);
  return dialog;
}

}  // namespace zib
