/*
 * Builds the dialog with its text and OK button, plus a hint strip with a picture and a price.
 * What the strip shows is left for the caller to fill in, through the widgets returned.
 */
#include "rewards/screens/NoVideoPanel.h"

namespace zib {

NoVideoWidgets BuildNoVideoPanel(Object& panels) {
  Dialog& dialog = AddDialog(
      panels, {.name = "noVideo", .title = Localized(panels, "No video title"), .size = {600, 600}});
  Object& panel = dialog.Panel();
  AddImage(panel, {.picture = "Background/NoVideo", .at = {0, 100}});
  AddLabel(
      panel,
      {.name = "noVideo.text", .text = Localized(panel, "No video text"), .at = {0, -82}, .box = {480, 100}});
  AddOkButton(dialog, "noVideo.ok", {0, -208});

  // Its top edge, at -390 + 68 = -322, clears the dialog's lower edge at -300, so the strip hangs
  // below the dialog.
  Object& hint = AddPanel(panel, {0, -390}, {600, 136});
  AddLabel(hint, {.name = "noVideo.hint",
                  .text = Localized(panel, "No video hint"),
                  .at = {-150, 2},
                  .box = {240, 84},
                  .style = {.size = 28}});
  // Starts without a picture; the caller gets it back to set one.
  Image& picture = AddImage(hint, {.at = {34, 4}, .size = Vec2{96}});
  Label& price = AddPriceTag(hint, {.name = "noVideo.price",
                                    .icon = KitPicture("coin"),
                                    .at = {180, 2},
                                    .size = {150, 58},
                                    .color = palette::hollow});
  Image& noCoins =
      AddImage(hint, {.name = "noVideo.noCoins", .picture = "Atlas/Home/notEnough", .at = {250, 28}});
  return {dialog, hint, picture, price, noCoins.GetObject()};
}

}  // namespace zib
