// Makes a move start as the finger comes down, since a game cannot wait for it to let go.
#pragma once

#include <functional>

namespace zib {

// A handler for `TouchArea::pressed`.
inline std::function<void(bool)> WhenDown(std::function<void()> move) {
  return [move = std::move(move)](bool isDown) {
    if (isDown) move();
  };
}

}  // namespace zib
