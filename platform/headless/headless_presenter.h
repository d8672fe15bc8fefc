#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/presenter.h"

namespace platform {

// Counts the refreshes and keeps the last image presented.
class HeadlessPresenter final : public Presenter {
 public:
  void Present(const Canvas& stage) override {
    ++presents;
    last_frame = stage.pixels();
  }
  int presents = 0;
  std::vector<Colour> last_frame;
};

}  // namespace platform
