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

class VisitorManager : public Component {
 public:
  static constexpr int flagCount = 28;
  static constexpr int stickersInChest = 5;

  VisitorManager(Visitor& visitor, const Clothes& clothes, Sound& sound, VisitorWidgets widgets)
      : visitor(visitor), clothes(clothes), sound(sound), widgets(std::move(widgets)) {}

  void Like();
  void Reward();
  void Quit();

  Signal<> opened;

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
  // What the chest gave, once it is open.
  int reward = 0;
};

}  // namespace zib
