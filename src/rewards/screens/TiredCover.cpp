/*
 * Lays a cover over a page, with a panel whose one button asks for the energy video reward. The
 * cover starts hidden and is handed to the bar manager as well as to the caller.
 */
#include "rewards/screens/TiredCover.h"

#include "pet/BarManager.h"

namespace zib {

Object& AddTiredCover(Object& page, Pet& pet, IDManager& rewards) {
  Object& cover = AddBlocker(page, {.name = "games.tired", .hidden = true});
  AddCover(cover, Color::Hex(0x3a2485, 0.66f));
  Object& panel = AddPanel(cover, {0, -40}, {590, 600});
  AddTitle(panel, {.text = Localized(page, "Too tired"), .at = {0, 300}, .box = {470, 92}});
  AddImage(panel, {.picture = "Atlas/Games/Games/tired", .at = {0, 122}});
  AddLabel(panel, {.text = Localized(page, "Too tired text"), .at = {0, -52}, .box = {480, 100}});
  AddButton(panel, {.name = "games.energy",
                    .at = {0, -196},
                    .size = {360, 120},
                    .tone = Tone::Go,
                    .icon = "Atlas/Home/energy",
                    .text = Localized(page, "Give energy"),
                    .onClick = [&rewards] { rewards.VideoRewardEnergy(); }});
  // Added to a list rather than set, so that several pages can each have a cover.
  pet.bar->tiredOverlays.emplace_back(cover);
  return cover;
}

}  // namespace zib
