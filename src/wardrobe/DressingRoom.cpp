/*
 * Holds two looks: the worn one, which is saved, and the one on the pet, which may be a preview or
 * the bath's. Every change of appearance goes through Try, which draws the look and raises shown,
 * and Wear adds the saving. Enter and InitPet are a pair that sets up and takes down the wardrobe
 * or make-up screen. It also offers the items of a given level as entries that open the wardrobe
 * at them.
 */
#include "wardrobe/DressingRoom.h"

#include "pet/AnimationManager.h"
#include "pet/CharacterManager.h"
#include "pet/RoomNavigator.h"
#include "wardrobe/Custom.h"
#include "wardrobe/Dresser.h"
#include "wardrobe/DressingCatalogue.h"

namespace zib {
namespace {

// Whatever the style, it is tied up like this one for the bath.
constexpr int bathHair = 4;

}  // namespace

DressingRoom::DressingRoom(Wardrobe& wardrobe, Object& rules)
    : wardrobe(wardrobe), pet(wardrobe.pet), worn(Look::Load(pet.shell.prefs, wardrobe.clothes)) {
  for (const Category category : allCategories)
    categories[category] = rules.Add<DressingCatalogue>(wardrobe, category);
}

void DressingRoom::OnCreate() {
  Look look = worn;
  const Item& costume = wardrobe.clothes[Category::Costumes][look.item[Category::Costumes]];
  // When a costume holds the hair slot, its hair's colour becomes the look's own, so the two agree
  // from the start.
  if (look.isCostumes[Category::Hairs] && costume.hairs != 0) look.hairsColor = costume.hairsColor;
  // Colour 0 means none was stored; the first colour takes its place.
  if (look.hairsColor == 0) look.hairsColor = 1;
  Wear(look);

  pet.bathStepTaken.Connect(*this, [this](BathStep step) {
    if (step == BathStep::Entered) EmptyCustom();
    if (step == BathStep::Left) ReInitCustom();
  });
  pet.levelEntriesWanted.Connect(
      *this, [this](int level, std::vector<LevelEntry>& entries) { AddLevelEntries(level, entries); });
}

void DressingRoom::Wear(const Look& look) {
  // Save writes only the differences from the old look, so it must run before worn is replaced.
  look.Save(pet.shell.prefs, worn);
  worn = look;
  Try(worn);
}

void DressingRoom::Try(const Look& look) {
  onPet = look;
  Dress(pet.rig, onPet, wardrobe.clothes);
  shown.Raise(onPet);
}

void DressingRoom::EmptyCustom() {
  Look bare = worn;
  bare.isUndressed = true;
  // Hair is changed only if the rig shows some, so a bald pet stays bald. Wear also frees the slot
  // from a costume, whose own hair would otherwise be drawn.
  if (pet.rig.hairs->GetTexture("_MainTex")) bare.Wear(Category::Hairs, bathHair);
  Try(bare);
}

void DressingRoom::Color(int hairsColor) {
  // The colour goes into both looks but only the worn one is saved, so an item being tried stays
  // on the pet without becoming worn.
  Look tried = onPet;
  Look look = worn;
  look.hairsColor = tried.hairsColor = hairsColor;
  look.Save(pet.shell.prefs, worn);
  worn = look;
  Try(tried);
}

void DressingRoom::DressingOpen(Category category, int index) {
  // The page is opened first, with no category chosen; Select then picks the catalogue and the
  // item.
  DressingOpen();
  wardrobe.custom->Select(*categories[category], index);
}

void DressingRoom::Enter(Object& page, Graphics backdrop) {
  // InitPet gets the same backdrop by value, so it destroys the one loaded here.
  pet.rooms->OpenPage(page, [this, backdrop] { InitPet(backdrop); });
  pet.rooms->SetRoomBuilt(false);
  pet.hub.loader.graphics.Load(backdrop);
  pet.hub.loader.FadeInScreen();
  pet.hub.screenOpened.Raise(Screen::CustomPet);
  pet.state.modes.isDeco = true;
  pet.character->PetSleepShow();
  pet.animation->Place(backdrop == Graphics::Dressing ? Spot::Dressing : Spot::MakeUp);
}

void DressingRoom::InitPet(Graphics backdrop) {
  wardrobe.custom->CustomExit();
  pet.hub.loader.graphics.Destroy(backdrop);
  pet.rooms->SetRoomBuilt(true);
  pet.hub.loader.FadeInScreen();
  pet.animation->EnableAnimationCollider();
  pet.animation->PurchaseRoom();
}

void DressingRoom::AddLevelEntries(int level, std::vector<LevelEntry>& entries) {
  for (const Category category : allCategories) {
    // Cheeks and lips have no tab in the wardrobe.
    if (!HasBadge(category)) continue;
    const Catalogue& catalogue = *categories[category];
    // Find gives the first item of that level, so a category adds at most one entry.
    const std::optional<int> index = catalogue.items.Find(&Item::levelRequired, level);
    // Items unlocked by a mission are left out, as reaching the level does not unlock them.
    if (!index || catalogue.items[*index].surprise != 0) continue;
    entries.push_back({.name = catalogue.def.customName,
                       .picture = catalogue.Thumbnail(*index),
                       .caption = Localized(GetObject(), catalogue.items[*index].itemName),
                       .action = [this, category, index] { DressingOpen(category, *index); }});
  }
}

}  // namespace zib
