#pragma once

#include <optional>

#include "platform/display_modes.h"
#include "platform/display_settings.h"

namespace platform {

// The display settings calls over a display's own mode list.
//
// EnumDisplaySettingsA lists the display's modes by number and fills depth,
// size and refresh rate; dmSize and dmDriverExtra are the caller's and stay.
// ChangeDisplaySettingsA takes a record that names a listed mode exactly (its
// refresh rate too, unless that is 0): with CDS_TEST it answers 0, and with
// flags 0 it sets the mode and then reads back the mode in force, answering
// DISP_CHANGE_FAILED when the display did not take it. A record with no depth,
// size or refresh rate (all zero) gives the desktop its own mode back. Any
// other record is DISP_CHANGE_BADMODE and changes nothing; other flags are
// DISP_CHANGE_BADFLAGS.
class ModeSettings final : public DisplaySettings {
 public:
  explicit ModeSettings(DisplayModes& modes) : modes_(modes) {}

  int EnumDisplaySettingsA(const char* device, std::uint32_t mode_num, DEVMODE* mode) override;
  std::int32_t ChangeDisplaySettingsA(const DEVMODE* mode, std::uint32_t flags) override;
  ScreenDC* GetDC(std::nullptr_t window) override;
  int GetDeviceCaps(ScreenDC* dc, int index) override;
  int ReleaseDC(std::nullptr_t window, ScreenDC* dc) override;

 private:
  std::optional<DisplayMode> FindListed(const DisplayMode& mode);

  DisplayModes& modes_;
};

}  // namespace platform
