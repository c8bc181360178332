// Keeps what the pet wears, and takes it to the wardrobe and the make-up close-up to try other things on.
#pragma once

#include "wardrobe/Look.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

class DressingRoom : public Component {
 public:
  // Adds the thirteen categories to `rules`.
  DressingRoom(Wardrobe& wardrobe, Object& rules);

  Catalogue& operator[](Category category) const { return *categories[category]; }

  const Look& Worn() const { return worn; }
  void Wear(const Look& look);
  // Only shows it, until ReInitCustom.
  void Try(const Look& look);
  // Undresses the pet for the bath.
  void EmptyCustom();
  void ReInitCustom() { Try(worn); }
  void Color(int hairsColor);

  // Each opens its screen with no category chosen.
  void DressingOpen() { Enter(*dressingPage, Graphics::Dressing); }
  void MakeUpOpen() { Enter(*makeUpPage, Graphics::MakeUp); }
  // Opens the wardrobe at that item.
  void DressingOpen(Category category, int index);

  // Set by the screens' set-up.
  Handle<Object> dressingPage;
  Handle<Object> makeUpPage;

  Signal<const Look&> shown;

 private:
  void OnCreate() override;

  void Enter(Object& page, Graphics backdrop);
  void InitPet(Graphics backdrop);
  void AddLevelEntries(int level, std::vector<LevelEntry>& entries);

  Wardrobe& wardrobe;
  Pet& pet;
  PerCategory<Handle<Catalogue>> categories;
  Look worn;
  Look onPet;
};

}  // namespace zib
