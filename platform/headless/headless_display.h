#pragma once

#include <optional>
#include <vector>

#include "platform/display_modes.h"

namespace platform {

// A display whose modes the test lists. It records every change asked of it.
// By default it offers its desktop mode and 640×480 at the same depth.
class HeadlessDisplay final : public DisplayModes {
 public:
  int Count() override { return static_cast<int>(modes.size()); }
  DisplayMode At(int index) override { return modes.at(static_cast<std::size_t>(index)); }
  DisplayMode Current() override { return taken.value_or(desktop); }
  void Set(const DisplayMode& mode) override {
    changes.emplace_back(mode);
    if (takes_changes) taken = mode;
  }
  void RestoreDesktop() override {
    changes.emplace_back(std::nullopt);
    taken.reset();
  }

  DisplayMode desktop{24, 1024, 768, 60};
  std::vector<DisplayMode> modes{desktop, {24, 640, 480, 60}};
  // False for a display that accepts every change and keeps its mode.
  bool takes_changes = true;
  // Each Set (the mode) and RestoreDesktop (nullopt), in order.
  std::vector<std::optional<DisplayMode>> changes;
  // The mode set and in force, if it is not the desktop's.
  std::optional<DisplayMode> taken;
};

}  // namespace platform
