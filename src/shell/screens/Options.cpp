/*
 * Builds the options dialog from small definitions that the helpers turn into switches, buttons
 * and tiles. The switches come first, because OptionManager is made from the two toggles and the
 * later links call that manager. Clicks go to the manager, to the controller or to signals of the
 * hub. The home screen's options button must exist already, since opening the dialog is connected
 * to it last.
 */
#include "shell/screens/Options.h"

#include "shell/Controller.h"
#include "shell/OptionManager.h"

namespace zib {
namespace {

constexpr float column = 134;
constexpr Vec2 buttonSize{256, 100};
constexpr float optionText = 32;
// On the tray, beside the tiles.
constexpr float linkText = 27;

std::string Icon(std::string_view name) { return "Atlas/Options/" + std::string(name); }

// A control is named after its icon.
struct OptionDef {
  // One word gives several names: "sound" yields the control options.sound, the label
  // options.soundName and the picture Atlas/Options/sound.
  std::string icon;
  std::string_view text;
  Vec2 at;
  Tone tone = Tone::Plain;
  std::function<void()> onClick;
  // Last, so that the links on the tray can override it by position while the other definitions
  // leave it out.
  float textSize = optionText;
};

Toggle& AddSwitch(Object& panel, const OptionDef& def) {
  Object& row = AddPill(panel, def.at, {524, 108}, palette::hollow).GetObject();
  Object& icon = AddImage(row, {.picture = Icon(def.icon), .at = {-200, 0}}).GetObject();
  AddLabel(row, {.name = "options." + def.icon + "Name",
                 .text = Localized(panel, def.text),
                 .at = {-24, 0},
                 .box = {240, 80},
                 .style = {.size = 38, .align = TextStyle::Align::Left}});
  // The lambda holds the icon's object and nothing of def, which is a temporary in the callers.
  return AddToggle(row,
                   {.name = "options." + def.icon, .at = {174, 0}, .onClick = [&icon] { Wobble(icon); }});
}

Object& AddOption(Object& panel, const OptionDef& def) {
  Button& button = AddButton(panel, {.name = "options." + def.icon,
                                     .at = def.at,
                                     .size = buttonSize,
                                     .tone = def.tone,
                                     .onClick = def.onClick});
  AddImage(button.Face(), {.picture = Icon(def.icon), .at = {-90, 4}, .size = Vec2{56}});
  AddLabel(button.Face(), {.name = "options." + def.icon + ".text",
                           .text = Localized(panel, def.text),
                           .at = {30, 4},
                           .box = {184, 68},
                           .style = TextOn(def.tone, def.textSize)});
  return button.GetObject();
}

void AddTile(Object& tray, const OptionDef& def) {
  Button& button = AddButton(tray, {.name = "options." + def.icon,
                                    .at = def.at,
                                    .size = {166, 144},
                                    .tone = def.tone,
                                    .onClick = def.onClick});
  AddImage(button.Face(), {.picture = Icon(def.icon), .at = {0, 24}, .size = Vec2{72}});
  AddLabel(button.Face(), {.name = "options." + def.icon + ".text",
                           .text = Localized(tray, def.text),
                           .at = {0, -38},
                           .box = {150, 58},
                           .style = TextOn(def.tone, 27)});
}

OptionManager& AddSwitches(Object& panel, Shell& shell) {
  Toggle& sound = AddSwitch(panel, {"sound", "Sound", {0, 120}});
  Toggle& reminders = AddSwitch(panel, {"reminders", "Reminders", {0, -2}});
  OptionManager& options = panel.Add<OptionManager>(shell, sound, reminders);
  // The toggle's clicks come from the Button on the same object. They can be connected only now,
  // as the manager needs both toggles to be built.
  sound.GetObject().Get<Button>()->clicked.Connect([&options] { options.MuteSound(); });
  reminders.GetObject().Get<Button>()->clicked.Connect([&options] {
    options.Notification();
    options.NotificationValue();
  });
  return options;
}

void AddProfile(Object& panel, Hub& hub) {
  constexpr float y = -136;
  // Dereferenced while building, so the controller must be in place before the options are built.
  Controller& controller = *hub.shell.controller;
  LoaderWidgets& widgets = hub.loader.widgets;
  // Buttons 256 wide at 134 either side of the middle leave a gap of 12 between the columns.
  AddOption(panel, {"achievements", "Achievements", {-column, y}, Tone::Selected, [&hub] {
                      hub.achievementsWanted.Raise();
                    }});
  // Signing in and signing out share one spot, so just one of the two should show at a time; the
  // loader's widgets receive both handles.
  widgets.connectMenu =
      AddOption(panel, {"signIn", "Sign in", {column, y}, Tone::Go, [&controller] { controller.Connect(); }});
  widgets.disconnectMenu = AddOption(
      panel, {"signOut", "Sign out", {column, y}, Tone::Second, [&controller] { controller.Disconnect(); }});
}

// All that opens another program, be it for a page that ships with the game. On a tray of their own,
// so that no gap is left when they are hidden from a child.
void AddOutwardLinks(Dialog& dialog, Hub& hub, OptionManager& options) {
  constexpr float pitch = 180;
  constexpr float y = 62;
  // Makes the click handler of a tile that leads to another panel. It keeps a reference to the
  // signal, so what is passed in must be a lasting member, as the hub's signals are, and not a
  // temporary.
  const auto giveWayTo = [&dialog](const Signal<>& other) {
    return [&dialog, &other] {
      // Closing comes first, so that the listeners of the other signal run after this dialog has
      // been told to go.
      dialog.Close();
      other.Raise();
    };
  };
  // The panel is 480 high and ends at -240; the tray is 324 high and starts at -420 + 162 = -258,
  // which leaves a gap of 18. As a child of the panel it moves along with it.
  Object& tray = AddPanel(dialog.Panel(), {0, -420}, {600, 324});
  AddTile(tray, {"social", "Social page", {-pitch, y}, Tone::Second, [&options] { options.Facebook(); }});
  AddTile(tray, {"rate", "Rate", {0, y}, Tone::Selected, giveWayTo(hub.ratingWanted)});
  AddTile(tray, {"feedback", "Feedback", {pitch, y}, Tone::Go, giveWayTo(hub.rateMenuWanted)});
  AddOption(tray, {"terms", "Terms", {-column, -80}, Tone::Reward, [&options] { options.Eula(); }, linkText});
  AddOption(tray,
            {"privacy", "Privacy", {column, -80}, Tone::Reward, [&options] { options.Policy(); }, linkText});
  // One entry covers all five links, because they are children of the tray; a link added to the
  // panel itself would not be covered.
  hub.coppa.emplace_back(tray);
}

}  // namespace

void BuildOptions(Hub& hub) {
  Object& panels = *hub.screen.panels;
  Dialog& dialog =
      AddDialog(panels, {.name = "options", .title = Localized(panels, "Options"), .size = {600, 480}});
  Object& panel = dialog.Panel();
  // Lifts the panel to make room for the tray below: together they reach from 380 down to -442.
  panel.position.y = 140;
  OptionManager& options = AddSwitches(panel, hub.shell);
  AddProfile(panel, hub);
  AddOutwardLinks(dialog, hub, options);

  hub.screen.optionsButton->clicked.Connect([&dialog, &options] {
    // The tutorial's question may have changed a setting since the scene started.
    options.Init();
    dialog.Open();
  });
}

}  // namespace zib
