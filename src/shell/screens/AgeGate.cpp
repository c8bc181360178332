/*
 * Builds the age question as a dialog and wires it to AgeManager. The wheel is made without rows;
 * they are added when the manager raises asking, with the year read from the clock at that moment.
 * Each change of year reruns one refresh, which fades or lights the button, picks its sound and
 * swaps the hand for the arrow. The lambdas hold references to scene objects, so those must
 * outlive the connections.
 */
#include "shell/screens/AgeGate.h"

#include "engine/Engine.h"
#include "shell/screens/Pointers.h"

namespace zib {
namespace {

constexpr int yearsOffered = 101;
constexpr Vec2 wheelAt{0, -70};
constexpr Vec2 wheelSize{400, 440};
constexpr Vec2 rowSize{wheelSize.x, Button::leastSize};
constexpr float unreadyAlpha = 0.35f;

void AddRow(ScrollList& wheel, const std::string& year, const std::string& control) {
  Object& rows = wheel.Content();
  // The count is read before the child is added, so the first row lands at 0 and the third two row
  // heights below it.
  Object& row =
      rows.AddChild({.name = year, .at = {0, -rowSize.y * static_cast<float>(rows.Children().size())}});
  Button& button = AddButton(row, {.name = control, .size = rowSize, .tone = {}, .onClick = [&wheel, &row] {
                                     wheel.CenterOn(row);
                                   }});
  AddLabel(button.Face(), {.text = year, .box = {260, 72}, .style = {.size = 56}});
}

void FillWheel(ScrollList& wheel, int thisYear) {
  AddRow(wheel, "- - - -", "age.none");
  // The lower bound is left out: for a thisYear of 2000 the rows run from 2000 down to 1900, which
  // is 101 years.
  for (int year = thisYear; year > thisYear - yearsOffered; --year)
    AddRow(wheel, std::to_string(year), "age." + std::to_string(year));
}

ScrollList& AddWheel(Object& panel) {
  AddImage(panel, {.picture = "Background/Age/well", .at = wheelAt});
  ScrollList& wheel =
      AddScrollList(panel, {.name = "age.years", .at = wheelAt}, {.size = wheelSize, .centers = true});
  AddImage(panel, {.picture = "Background/Age/fade", .at = wheelAt});
  return wheel;
}

void AddConfirmation(Object& panel, AgeManager& age, ScrollList& wheel) {
  Button& ok = AddButton(
      panel,
      {.name = "age.ok", .at = {0, -380}, .size = {300, 112}, .tone = Tone::Go, .icon = KitPicture("check")});
  // Without a year the click wobbles the front row, which is the dashes because FillWheel adds
  // them first. The button stays clickable although it looks faded.
  ok.clicked.Connect(
      [&age, &wheel] { age.HasYear() ? age.AgeCheck() : Wobble(*wheel.Content().Children().front()); });
  Object& turnIt = AddHand(panel, "age.hand", wheel.GetObject(), "Swipe");
  // The target sits 100 right of the button's centre and -90 swings the arrow to its right, so the
  // picture stands at 100 + 56 = 156, just past the button's edge at 150.
  Object& tapIt = AddArrow(panel, "age.arrow", ok.GetObject().AddChild({.at = {100, 0}}), -90);

  const auto refresh = [&age, &ok, &turnIt, &tapIt] {
    ok.Face().alpha = age.HasYear() ? 1 : unreadyAlpha;
    ok.sound = age.HasYear() ? "Ui/click" : "Ui/deny";
    turnIt.SetActive(!age.HasYear());
    tapIt.SetActive(age.HasYear());
  };
  refresh();
  age.yearChanged.Connect(refresh);
}

}  // namespace

AgeManager& BuildAgeGate(Hub& hub) {
  Object& panels = *hub.screen.panels;
  Dialog& dialog = AddDialog(panels, {.name = "age",
                                      .title = Localized(panels, "Age title"),
                                      .size = {600, 960},
                                      .canClose = false,
                                      .dims = false});
  Object& panel = dialog.Panel();
  AddImage(panel, {.picture = "Background/Age/birthday", .at = {0, 326}});
  AddLabel(panel,
           {.name = "age.text", .text = Localized(panel, "Age text"), .at = {0, 196}, .box = {530, 70}});
  ScrollList& wheel = AddWheel(panel);

  AgeManager& age = panels.AddChild().Add<AgeManager>(hub, wheel, dialog.GetObject());
  AddConfirmation(panel, age, wheel);
  age.asking.Connect([&wheel, &clock = hub.shell.clock] { FillWheel(wheel, int{clock.Today().year()}); });
  wheel.dragEnded.Connect([&wheel] { wheel.GetEngine().audio.Play("Ui/swish"); });
  return age;
}

}  // namespace zib
