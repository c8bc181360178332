// Invents the visitor's look, home and likes, and answers the visit's buttons: the like, the chest and
// the way home.
#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "shell/Sound.h"
#include "visit/Visitor.h"
#include "wardrobe/Clothes.h"

namespace zib {

struct VisitorWidgets {
  Handle<Label> like;
  Handle<Image> flag;
  // The closed chest, and what an open one shows.
  Handle<Object> coffer;
  Handle<Object> reward;
  Handle<Object> diamonds;
  Handle<Object> sticker;
  Handle<Label> rewardLabel;
};

enum class ChestPrize { Diamonds, Stickers };

class VisitorManager : public Component {
 public:
  static constexpr int flagCount = 28;
  static constexpr int stickersInChest = 5;

  VisitorManager(Visitor& visitor, const Clothes& clothes, Sound& sound, VisitorWidgets widgets)
      : visitor(visitor), clothes(clothes), sound(sound), widgets(std::move(widgets)) {}

  void Like();
  void Reward();
  void Quit();

  bool IsOpened() const { return reward != 0; }
  ChestPrize Prize() const { return prize; }

  // The chest has been opened, with what it held.
  Signal<ChestPrize, int> opened;
  Signal<> liked;

 private:
  void OnCreate() override;
  void OnStart() override;

  void RandomCharacterAlgorythm();
  void RandomDecoAlgorythm();
  void RandomLikeAlgorythm();

  Visitor& visitor;
  const Clothes& clothes;
  Sound& sound;
  VisitorWidgets widgets;
  int randomLike = 0;
  int reward = 0;
  ChestPrize prize = ChestPrize::Diamonds;
};

}  // namespace zib
