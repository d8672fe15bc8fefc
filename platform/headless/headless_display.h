#pragma once

#include <vector>

#include "platform/display_settings.h"

namespace platform {

// A display whose modes the test lists. Records every mode it is asked to set.
class HeadlessDisplay final : public DisplaySettings {
 public:
  int EnumDisplaySettingsA(const char* device, std::uint32_t mode_num, DEVMODE* mode) override;
  std::int32_t ChangeDisplaySettingsA(const DEVMODE* mode, std::uint32_t flags) override;
  ScreenDC* GetDC(std::nullptr_t) override;
  int GetDeviceCaps(ScreenDC* dc, int index) override;
  int ReleaseDC(std::nullptr_t, ScreenDC* dc) override;

  std::vector<DEVMODE> modes;
  DEVMODE desktop{};
  std::int32_t test_result = DISP_CHANGE_SUCCESSFUL;
  std::vector<DEVMODE> tested;
  std::vector<DEVMODE> set;
};

// A record of one mode, as the display lists it.
DEVMODE MakeMode(std::uint32_t bits, std::uint32_t width, std::uint32_t height, std::uint32_t frequency = 60);

}  // namespace platform
