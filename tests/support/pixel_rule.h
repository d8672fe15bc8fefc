#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/canvas.h"

namespace testing_support {

// Checks every pixel of `canvas` against `expected(x, y)` and reports the
// first one that differs, with its position and both colours.
inline ::testing::AssertionResult PixelsFollow(const platform::Canvas& canvas,
                                               const std::function<platform::Colour(int, int)>& expected) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const platform::Colour want = expected(x, y);
      if (canvas.At(x, y) != want) {
        char line[128];
        std::snprintf(line, sizeof line, "first difference at (%d, %d): actual %06X, expected %06X", x, y,
                      canvas.At(x, y), want);
        return ::testing::AssertionFailure() << line;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A bounding box of pixels, or an empty box (right < left) when there are none.
struct InkBox {
  int left = 1, top = 1, right = 0, bottom = 0;  // inclusive
  bool empty() const { return right < left; }
};

// The bounding box of the pixels whose colour satisfies `wanted`.
inline InkBox BoundsWhere(const platform::Canvas& canvas, const std::function<bool(platform::Colour)>& wanted) {
  InkBox box{canvas.width(), canvas.height(), -1, -1};
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (!wanted(canvas.At(x, y))) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

inline InkBox InkBounds(const platform::Canvas& canvas, platform::Colour background) {
  return BoundsWhere(canvas, [=](platform::Colour c) { return c != background; });
}

}  // namespace testing_support
