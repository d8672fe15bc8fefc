#pragma once

#include <optional>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "player/main_form.h"
#include "tests/support/form_fixture.h"

namespace startup_test {

using platform::DisplayMode;

constexpr DisplayMode kDesktop{24, 1024, 768, 60};
constexpr DisplayMode kStageMode{24, 640, 480, 60};

inline DisplayMode ModeOf(const platform::DEVMODE& record) {
  return {static_cast<int>(record.dmBitsPerPel), static_cast<int>(record.dmPelsWidth),
          static_cast<int>(record.dmPelsHeight), static_cast<int>(record.dmDisplayFrequency)};
}

// One ChangeDisplaySettingsA call: its flags and the mode its record names.
struct Change {
  std::uint32_t flags;
  DisplayMode mode;
  bool operator==(const Change&) const = default;
};

// The display settings calls of the headless display, watched: every change
// is recorded, every enumeration's record is checked for its size fields, and
// the answer to CDS_TEST can be forced, as a display that refuses would give.
class WatchedDisplay final : public platform::DisplaySettings {
 public:
  explicit WatchedDisplay(platform::DisplaySettings& inner) : inner_(inner) {}

  int EnumDisplaySettingsA(const char* device, std::uint32_t mode_num, platform::DEVMODE* mode) override {
    if (mode->dmSize != sizeof(platform::DEVMODE) || mode->dmDriverExtra != 0) ++unsized_enumerations;
    return inner_.EnumDisplaySettingsA(device, mode_num, mode);
  }
  std::int32_t ChangeDisplaySettingsA(const platform::DEVMODE* mode, std::uint32_t flags) override {
    changes.push_back({flags, ModeOf(*mode)});
    if (flags == platform::CDS_TEST && test_answer) return *test_answer;
    return inner_.ChangeDisplaySettingsA(mode, flags);
  }
  platform::ScreenDC* GetDC(std::nullptr_t window) override { return inner_.GetDC(window); }
  int GetDeviceCaps(platform::ScreenDC* dc, int index) override { return inner_.GetDeviceCaps(dc, index); }
  int ReleaseDC(std::nullptr_t window, platform::ScreenDC* dc) override { return inner_.ReleaseDC(window, dc); }

  std::vector<Change> changes;
  std::optional<std::int32_t> test_answer;
  int unsized_enumerations = 0;

 private:
  platform::DisplaySettings& inner_;
};

// The show's window on a headless display with the given desktop and modes.
struct WatchedShow {
  WatchedShow(DisplayMode desktop, std::vector<DisplayMode> modes) {
    os.display_modes.desktop = desktop;
    os.display_modes.modes = std::move(modes);
  }

  platform::HeadlessPlatform os;
  WatchedDisplay display{os.display};
  platform::Platform platform{display, os.media, os.sound, os.ticks, os.window, *os.typeface, os.presenter};
  player::MainForm form{platform, testing_support::PlainPictures(), testing_support::kNoScenes};
};

}  // namespace startup_test
