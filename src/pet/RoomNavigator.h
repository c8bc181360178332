// Knows which room is on screen and which page is open over it, and takes the pet along.
#pragma once

#include "pet/Pet.h"

namespace zib {

class RoomNavigator : public Component {
 public:
  explicit RoomNavigator(Pet& pet) : pet(pet), screen(pet.hub.screen) {}

  void Open(Room next);
  Room Current() const { return room; }
  // Puts the pet on its spot in the room; asleep, it is seen only in the bedroom.
  void ShowPet();

  // A page takes the place of the room's controls and of the room bar.
  void OpenPage(Object& newPage, std::function<void()> onClose = {});
  // Makes the open page the one that all pages opened from now on go back to, until it is left itself.
  void ComeBackHere(std::function<void()> reopen) { base = {page, std::move(reopen)}; }
  // What a page's back button does.
  void Back();
  // Goes straight to the room; does nothing when no page is open.
  void ClosePage();
  // Shows the room for a while; the next page still goes back to where this one would have.
  void SetPageAside();
  // The player is on the page that others come back to, or on one of those.
  bool IsOut() const { return static_cast<bool>(base.page); }
  // Under a page that covers the whole screen, drawing the room and the pet would be wasted.
  void SetRoomSeen(bool on);
  // A page with a backdrop of its own has the room's furniture taken away.
  void SetRoomBuilt(bool on) { furnitureWanted.Raise(room, on); }
  bool IsPageOpen() const { return static_cast<bool>(page); }

  Signal<Room, bool> furnitureWanted;
  Signal<Room> roomEntered;
  Signal<> pageOpened;
  // The room's controls are on screen: it was entered, or a page over it was closed.
  Signal<Room> roomShown;

 private:
  struct BasePage {
    Handle<Object> page;
    std::function<void()> reopen;
  };

  void LeavePage();
  void ShowControls(bool on);

  Pet& pet;
  HomeScreen& screen;
  Room room = Room::Living;
  Handle<Object> page;
  std::function<void()> onPageClose;
  BasePage base;
};

}  // namespace zib
