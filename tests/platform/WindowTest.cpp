/*
 * Checks FitWithin on sizes that fit already and on ones held back by the width or by the height.
 */
#include <gtest/gtest.h>

#include "platform/Window.h"

namespace zib {
namespace {

TEST(WindowSize, OneLargerThanTheRoomForItShrinksToFitAndKeepsItsShape) {
  struct Case {
    glm::ivec2 asked, room, given;
  };
  // 1280x720 in 1080x1920 is bound by the width: 720 * 1080 / 1280 = 607.5, expected as 608.
  // 720x1280 in 1920x1040 is bound by the height: 720 * 1040 / 1280 = 585.
  for (const auto& [asked, room, given] : {Case{{720, 1280}, {1080, 1920}, {720, 1280}},
                                           {{1080, 1920}, {1080, 1920}, {1080, 1920}},
                                           {{1280, 720}, {1080, 1920}, {1080, 608}},
                                           {{720, 1280}, {1920, 1040}, {585, 1040}},
                                           {{4000, 4000}, {1000, 600}, {600, 600}}}) {
    EXPECT_EQ(FitWithin(asked, room), given)
        << asked.x << "x" << asked.y << " in " << room.x << "x" << room.y;
  }
}

}  // namespace
}  // namespace zib
