/*
 * Builds the options and two notices, and gives the notices to the loader's widgets. Each notice
 * borrows a picture from the loader's graphics, which is parented into the dialog here and
 * destroyed when the dialog closes.
 */
#include "shell/screens/HubPanels.h"

#include "shell/screens/Options.h"

namespace zib {
namespace {

struct NoticeDef {
  std::string name;
  Graphics graphics;
  std::string_view title;
  std::string_view text;
};

Object& BuildNotice(Hub& hub, const NoticeDef& def) {
  Object& panels = *hub.screen.panels;
  Dialog& dialog =
      AddDialog(panels, {.name = def.name, .title = Localized(panels, def.title), .size = {600, 720}});
  Object& panel = dialog.Panel();
  hub.loader.graphics.SetParent(def.graphics, panel.AddChild({.at = {0, 124}}));
  // The tag is copied because def is a temporary of BuildHubPanels and is gone by the time the
  // dialog closes; hub is held by reference and must outlive it.
  dialog.closed.Connect([&hub, graphics = def.graphics] { hub.loader.graphics.Destroy(graphics); });
  AddLabel(
      panel,
      {.name = def.name + ".text", .text = Localized(panel, def.text), .at = {0, -118}, .box = {510, 120}});
  AddOkButton(dialog, def.name + ".ok", {0, -262});
  return dialog.GetObject();
}

}  // namespace

void BuildHubPanels(Hub& hub) {
  BuildOptions(hub);
  hub.loader.widgets.menuPromo = BuildNotice(hub, {"promo", Graphics::Promo, "Promo title", "Promo text"});
  hub.loader.widgets.menuNew =
      BuildNotice(hub, {"new", Graphics::New, "New version title", "New version text"});
}

}  // namespace zib
