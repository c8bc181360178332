/*
 * Assembles pointers from nested objects: an outer one that callers switch on and off, a look that
 * plays the clip, and a finger that carries the pictures. The Pointer component on the outer
 * object is given the target and the look.
 */
#include "shell/screens/Pointers.h"

#include "engine/animation/ClipPlayer.h"
#include "shell/Pointer.h"

namespace zib {
namespace {

constexpr float arrowGap = 56;
constexpr Vec2 carriedSize{140};

// Answers the parent of its pictures.
Object& AddLook(Object& pointer, std::string name, Object& target, std::string clip) {
  Object& look = pointer.AddChild({.name = std::move(name), .hidden = true});
  pointer.Add<Pointer>(target, look);
  Object& finger = look.AddChild({.name = "finger"});
  AddImage(finger, {.name = "ring", .picture = ringPicture});
  // The look starts hidden, so the clip begins when it is shown and not when it is built.
  look.Add<ClipPlayer>("Pointer", std::move(clip)).playsWhenShown = true;
  return finger;
}

}  // namespace

Object& AddArrow(Object& layer, std::string name, Object& target, float angle) {
  Object& pointer = layer.AddChild({.hidden = true});
  // The turn is on the outer object while the picture sits 56 above its middle, so the arrow
  // swings round the target: 90 puts it on the left, -90 on the right.
  pointer.rotation = angle;
  AddImage(AddLook(pointer, std::move(name), target, "Arrow"),
           {.name = "arrow", .picture = "Atlas/Pointer/arrow", .at = {0, arrowGap}});
  return pointer;
}

Object& AddHand(Object& layer, std::string name, Object& target, std::string gesture, std::string carried) {
  Object& pointer = layer.AddChild({.hidden = true});
  Object& finger = AddLook(pointer, std::move(name), target, std::move(gesture));
  // Added before the hand so that the hand is drawn over what it carries. The object is there even
  // when nothing is carried.
  Object& load = finger.AddChild({.name = "load"});
  if (!carried.empty()) AddImage(load, {.picture = std::move(carried), .size = carriedSize});
  AddImage(finger, {.name = "hand", .picture = handPicture});
  return pointer;
}

}  // namespace zib
