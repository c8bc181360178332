/*
 * Paints the shared pet model from the data group of the skin in the player's saved look: skin 3
 * reads "Skins3", one colour for each key.
 */
#include "minigames/parts/screens/Pet3D.h"

#include "wardrobe/Look.h"

namespace zib {

Model3D& AddPet3D(const MiniGame& game, Object& parent, const Object3DDef& def) {
  Model3D& pet = AddModel(parent, "Shared/Pet", def);
  const int skin = Look::Load(game.shell.prefs, game.clothes).item[Category::Skins];
  const Data skins = game.scene.GetEngine().resources.Read("data/skinColors");
  for (const Data& color : skins.Members("Skins" + std::to_string(skin)))
    pet.SetColor(color.Key(), color.Rgba());
  return pet;
}

}  // namespace zib
