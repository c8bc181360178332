/*
 * Keeps one room and at most one page over it, and hides the room's controls while a page is open.
 * Showing the controls again also places the pet for the current room.
 */
#include "pet/RoomNavigator.h"

#include "pet/AnimationManager.h"
#include "pet/CharacterManager.h"

namespace zib {

void RoomNavigator::Open(Room next) {
  ClosePage();
  if (next != room) {
    // The old room is put away while room still names it, since these calls look it up by that
    // index.
    ShowControls(false);
    screen.roomBG[room]->Hide();
    SetRoomBuilt(false);
    room = next;
    pet.hub.loader.FadeInScreen();
  }
  screen.roomBG[room]->Show();
  SetRoomBuilt(true);
  roomEntered.Raise(room);
  ShowControls(true);
}

void RoomNavigator::ShowPet() {
  room == Room::Bedroom ? pet.character->PetSleepShow() : pet.character->PetSleepCheck();
  // The cast relies on Room listing its rooms in the same order as the first four spots.
  pet.animation->Place(static_cast<Spot>(room));
}

void RoomNavigator::OpenPage(Object& newPage, std::function<void()> onClose) {
  LeavePage();
  ShowControls(false);
  page = newPage;
  onPageClose = std::move(onClose);
  page->Show();
  pageOpened.Raise();
}

void RoomNavigator::Back() {
  if (!base.page || base.page.Get() == page.Get()) return ClosePage();
  // A copy, since reopening replaces it.
  BasePage(base).reopen();
}

void RoomNavigator::ClosePage() {
  base = {};
  SetPageAside();
}

void RoomNavigator::SetPageAside() {
  if (!page) return;
  LeavePage();
  ShowControls(true);
}

void RoomNavigator::LeavePage() {
  if (!page) return;
  // The page and its callback are emptied before use, so a callback that opens another page does
  // not meet the old one.
  std::exchange(page, {})->Hide();
  if (const auto onClose = std::exchange(onPageClose, {})) onClose();
}

void RoomNavigator::SetRoomSeen(bool on) {
  screen.roomBG[room]->alpha = screen.stage->alpha = screen.roomFG[room]->alpha = on ? 1 : 0;
}

void RoomNavigator::ShowControls(bool on) {
  screen.roomMenu[room]->SetActive(on);
  screen.roomButtons->SetActive(on);
  screen.roomBar->SetActive(on);
  if (!on) return;
  ShowPet();
  roomShown.Raise(room);
}

}  // namespace zib
