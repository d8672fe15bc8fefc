/*
 * Provides a scripted display-settings double. Modes come from a list by number, and each change
 * request is logged, tests in `tested` and real changes in `set`. The screen context is one fixed
 * handle whose capabilities come from the desktop record.
 */
#include "platform/headless/headless_display.h"

namespace platform {

namespace {
// A non-null dummy pointer that is only compared, never dereferenced, so GetDeviceCaps and
// ReleaseDC can recognise the handle GetDC gave out.
ScreenDC* const kScreen = reinterpret_cast<ScreenDC*>(1);
}

DEVMODE MakeMode(std::uint32_t bits, std::uint32_t width, std::uint32_t height, std::uint32_t frequency) {
  DEVMODE mode{};
  mode.dmSize = sizeof(DEVMODE);
  mode.dmBitsPerPel = bits;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmDisplayFrequency = frequency;
  return mode;
}

int HeadlessDisplay::EnumDisplaySettingsA(const char*, std::uint32_t mode_num, DEVMODE* mode) {
  if (mode == nullptr || mode_num >= modes.size()) return 0;
  *mode = modes[mode_num];
  return 1;
}

std::int32_t HeadlessDisplay::ChangeDisplaySettingsA(const DEVMODE* mode, std::uint32_t flags) {
  // A null record is logged as an all-zero record.
  const DEVMODE record = mode != nullptr ? *mode : DEVMODE{};
  if (flags == CDS_TEST) {
    tested.push_back(record);
    return test_result;
  }
  set.push_back(record);
  return DISP_CHANGE_SUCCESSFUL;
}

ScreenDC* HeadlessDisplay::GetDC(std::nullptr_t) { return kScreen; }

int HeadlessDisplay::GetDeviceCaps(ScreenDC* dc, int index) {
  if (dc != kScreen) return 0;
  switch (index) {
    case BITSPIXEL: return static_cast<int>(desktop.dmBitsPerPel);
    case HORZRES: return static_cast<int>(desktop.dmPelsWidth);
    case VERTRES: return static_cast<int>(desktop.dmPelsHeight);
    default: return 0;
  }
}

int HeadlessDisplay::ReleaseDC(std::nullptr_t, ScreenDC* dc) { return dc == kScreen ? 1 : 0; }

}  // namespace platform
