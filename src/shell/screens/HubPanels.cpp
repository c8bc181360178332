#include "shell/screens/HubPanels.h"

#include "shell/Controller.h"
#include "shell/OptionManager.h"

namespace zib {
namespace {

void BuildOptions(Hub& hub) {
  Object& panels = *hub.screen.panels;
  Dialog& dialog =
      AddDialog(panels, {.name = "options", .title = Localized(panels, "Options"), .size = {580, 400}});
  Object& panel = dialog.Panel();
  hub.screen.optionsButton->clicked.Connect([&dialog] { dialog.Open(); });

  Object& row = AddPill(panel, {0, 56}, {490, 108}, palette::hollow).GetObject();
  AddImage(row, {.picture = KitPicture("speaker"), .at = {-182, 0}});
  AddLabel(row, {.name = "options.soundName",
                 .text = Localized(panel, "Sound"),
                 .at = {-24, 0},
                 .box = {210, 80},
                 .style = {.size = 38, .align = TextStyle::Align::Left}});
  Toggle& sound = AddToggle(row, {.name = "options.sound", .at = {158, 0}});
  OptionManager& options = panel.Add<OptionManager>(hub.shell.prefs, sound);
  sound.GetObject().Get<Button>()->clicked.Connect([&options] { options.MuteSound(); });

  const auto addAccountButton = [&](std::string name, Tone tone, std::string_view text,
                                    void (Controller::*operation)()) -> Object& {
    return AddButton(panel, {.name = std::move(name),
                             .at = {0, -92},
                             .size = {360, 100},
                             .tone = tone,
                             .icon = KitPicture("trophy"),
                             .text = Localized(panel, text),
                             .onClick = [&hub, operation] { (*hub.shell.controller.*operation)(); }})
        .GetObject();
  };
  hub.loader.widgets.connectMenu =
      addAccountButton("options.signIn", Tone::Go, "Sign in", &Controller::Connect);
  hub.loader.widgets.disconnectMenu =
      addAccountButton("options.signOut", Tone::Second, "Sign out", &Controller::Disconnect);
}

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
