// A picture repeated without end, which slides past more slowly the further away it is.
#pragma once

#include "engine/scene/Object.h"

namespace zib {

class ScrollingLayer : public Component {
 public:
  // `tiles` holds the copies, each `period` on from the one before.
  ScrollingLayer(Object& tiles, Vec2 period, float parallax)
      : tiles(tiles), period(period), parallax(parallax) {}

  // How far the view has travelled along the layer: to the right, or upwards.
  void ScrollTo(float distance) {
    travelled = distance;
    tiles->position = -period * std::remainder(distance * parallax / Length(period), 1.f);
  }
  void ScrollBy(float distance) { ScrollTo(travelled + distance); }

  // Travels by itself, in units a second.
  float speed = 0;

 private:
  void OnUpdate() override { ScrollBy(speed * DeltaTime()); }

  Handle<Object> tiles;
  Vec2 period;
  float parallax;
  float travelled = 0;
};

}  // namespace zib
