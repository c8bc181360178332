/*
 * Draws a look on a pet by setting the textures, blend shapes and active flags of its rig. For a
 * category it picks a Piece, which is the player's own item, the costume's drawing or nothing, and
 * turns that into a picture path. The slots a costume can hold are mostly settled in In, so that
 * the bath and the costume's claims are applied in the same way to clothes and accessories.
 * Pictures are released once, after the whole rig has been set.
 */
#include "wardrobe/Dresser.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr int tuckedInShape = 1;
constexpr int firstCutShape = 2;
constexpr int underHatShape = 0;

// One drawing of a category, or of a costume.
struct Piece {
  Category source;
  int index = 0;

  // Item 0 stands for nothing, so such a piece clears its layer instead of loading a picture.
  explicit operator bool() const { return index != 0; }
};

class Dresser {
 public:
  Dresser(const PetRig& rig, const Look& look, const Clothes& clothes, CostumeHairColor costumeHair)
      : rig(rig),
        look(look),
        clothes(clothes),
        costumeHair(costumeHair),
        costume(clothes[Category::Costumes][look.item[Category::Costumes]]),
        resources(rig.character->GetScene().GetEngine().resources) {}

  void DressAll() {
    using enum Category;
    Show(*rig.skin, "_Skin", Own(Skins));
    Show(*rig.eyes, "_MainTex", Own(Eyes));
    Show(*rig.skin, "_Painting", Own(Paintings));
    Show(*rig.skin, "_Cheek", Own(Cheeks));
    Show(*rig.skin, "_Lip", Own(Lips));
    ShowOutfit();
    ShowPart(*rig.shoes, Shoes, "");
    ShowPart(*rig.collar, Collars, "");
    ShowPart(*rig.glasses, Glasses, "Textures/");
    ShowPart(*rig.ears, Ears, "Textures/");
    ShowPart(*rig.hats, Hats, "Textures/");
    ShowHair();
    // The extra is not a slot, so In cannot answer for it and the bath is tested here.
    const bool hasExtra = costume.extra && !look.isUndressed;
    Show(*rig.extra, "_MainTex", hasExtra ? Own(Costumes) : Piece{}, "Extra/Textures/");
    // Has to come last: until the materials have their new pictures, the old ones are still in
    // use.
    resources.UnloadUnused();
  }

 private:
  Piece Own(Category category) const { return {category, look.item[category]}; }

  // A slot held by a costume that lacks the part comes out empty; it does not fall back on the
  // player's item.
  Piece In(Category slot) const {
    if (look.isUndressed) return {};
    if (!look.isCostumes[slot]) return Own(slot);
    return costume.has[slot] ? Own(Category::Costumes) : Piece{};
  }

  const Item& ItemOf(Piece piece) const { return clothes[piece.source][piece.index]; }

  // The category's word appears twice: with word W, folder Textures/ and index 3, the path is
  // Character/W/Textures/W3.
  void Show(Material& material, std::string_view layer, Piece piece, std::string_view folder = "") {
    const std::string path =
        fmt::format("Character/{0}/{1}{0}{2}", WordOf(piece.source), folder, piece.index);
    material.SetTexture(layer, piece ? resources.LoadPicture(path) : nullptr);
  }

  // A costume keeps its parts in folders named after their slots.
  void ShowPart(Material& material, Category slot, std::string_view folder) {
    const Piece piece = In(slot);
    // For costume 5 with word C, the part for slot S is at Character/C/S/ followed by the folder
    // and C5.
    Show(material, "_MainTex", piece,
         piece.source == slot ? std::string(folder) : fmt::format("{}/{}", WordOf(slot), folder));
  }

  void ShowOutfit() {
    const Piece outfit = In(Category::Outfits);
    // An empty outfit reads item 0, whose dress is 0, so it takes the path without a dress.
    const int cut = ItemOf(outfit).dress;
    Show(*rig.skin, "_Outfit", outfit);
    Show(*rig.dress, "_MainTex", cut != 0 ? outfit : Piece{}, "Dress/");
    rig.fat->SetShapeWeight(tuckedInShape, cut != 0 ? Mesh::fullWeight : 0);
    // Cut 3 gives shape 3 full weight and the others from 2 on none; cut 0 matches none, which
    // clears the last dress.
    for (int shape = firstCutShape; shape < rig.fatDress->ShapeCount(); ++shape)
      rig.fatDress->SetShapeWeight(shape, shape == cut ? Mesh::fullWeight : 0);
  }

  void ShowHair() {
    const bool isCostumes = look.isCostumes[Category::Hairs];
    // A costume names its hair by an index among the hairs, so the pictures come from that
    // category either way. In is bypassed, which keeps the hair on in the bath.
    const Piece hair{Category::Hairs, isCostumes ? costume.hairs : look.item[Category::Hairs]};
    const Piece hat = In(Category::Hats);
    Show(*rig.hairs, "_MainTex", hair, "Textures/");
    Show(*rig.hairsGloss, "_MainTex", hair, "Textures/");
    const bool isCostumesColor = isCostumes && costumeHair == CostumeHairColor::Costume;
    rig.hairs->color = clothes.HairColor(isCostumesColor ? costume.hairsColor : look.hairsColor);
    for (const Handle<Mesh>& mesh : rig.hairMeshes)
      mesh->SetShapeWeight(underHatShape, hat ? Mesh::fullWeight : 0);
    // The tuft fills in only for a bare head: either hair or a hat replaces it.
    rig.tuft->SetActive(!hair && !hat);
    for (const Handle<Object>& part : rig.earsAndMane) part->SetActive(!ItemOf(hat).hidesEars);
  }

  const PetRig& rig;
  const Look& look;
  const Clothes& clothes;
  const CostumeHairColor costumeHair;
  const Item& costume;
  Resources& resources;
};

}  // namespace

void Dress(const PetRig& rig, const Look& look, const Clothes& clothes, CostumeHairColor costumeHair) {
  Dresser(rig, look, clothes, costumeHair).DressAll();
}

}  // namespace zib
