/*
 * Maps the display-settings calls onto a DisplayModes list. Mode records are built from listed
 * modes, and change requests are matched against the list before they are applied. The screen
 * context is the address of one static object, which the other calls compare against.
 */
#include "platform/mode_settings.h"

namespace platform {

// The whole screen's device context: there is one screen, so one handle.
struct ScreenDC {};

namespace {

ScreenDC the_screen;

DisplayMode ModeOf(const DEVMODE& record) {
  return {static_cast<int>(record.dmBitsPerPel), static_cast<int>(record.dmPelsWidth),
          static_cast<int>(record.dmPelsHeight), static_cast<int>(record.dmDisplayFrequency)};
}

bool SameShape(const DisplayMode& a, const DisplayMode& b) {
  return a.bits == b.bits && a.width == b.width && a.height == b.height;
}

}  // namespace

int ModeSettings::EnumDisplaySettingsA(const char*, std::uint32_t mode_num, DEVMODE* mode) {
  if (mode == nullptr || mode_num >= static_cast<std::uint32_t>(modes_.Count())) return 0;
  const DisplayMode listed = modes_.At(static_cast<int>(mode_num));
  // Saves the caller's dmSize and dmDriverExtra before the record is zeroed, then puts them back.
  const std::uint16_t size = mode->dmSize;
  const std::uint16_t driver_extra = mode->dmDriverExtra;
  *mode = DEVMODE{};
  mode->dmSize = size;
  mode->dmDriverExtra = driver_extra;
  mode->dmBitsPerPel = static_cast<std::uint32_t>(listed.bits);
  mode->dmPelsWidth = static_cast<std::uint32_t>(listed.width);
  mode->dmPelsHeight = static_cast<std::uint32_t>(listed.height);
  mode->dmDisplayFrequency = static_cast<std::uint32_t>(listed.refresh);
  return 1;
}

std::optional<DisplayMode> ModeSettings::FindListed(const DisplayMode& mode) {
  for (int i = 0; i < modes_.Count(); ++i) {
    const DisplayMode listed = modes_.At(i);
    // A requested refresh of 0 takes the first listed mode of the same depth and size: 24-bit
    // 640×480 at 0 picks the first such entry, whatever its rate.
    if (SameShape(listed, mode) && (mode.refresh == 0 || listed.refresh == mode.refresh)) return listed;
  }
  return std::nullopt;
}

std::int32_t ModeSettings::ChangeDisplaySettingsA(const DEVMODE* mode, std::uint32_t flags) {
  if (flags != 0 && flags != CDS_TEST) return DISP_CHANGE_BADFLAGS;
  const DisplayMode wanted = mode != nullptr ? ModeOf(*mode) : DisplayMode{};
  // An all-zero mode, including a null record, means the desktop mode; testing it succeeds without
  // changing anything.
  if (wanted == DisplayMode{}) {
    if (flags == 0) modes_.RestoreDesktop();
    return DISP_CHANGE_SUCCESSFUL;
  }
  const std::optional<DisplayMode> listed = FindListed(wanted);
  if (!listed) return DISP_CHANGE_BADMODE;
  if (flags == CDS_TEST) return DISP_CHANGE_SUCCESSFUL;
  modes_.Set(*listed);
  // Reads the mode back, so a display that ignores Set gives DISP_CHANGE_FAILED; refresh rates are
  // not compared.
  return SameShape(modes_.Current(), wanted) ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

ScreenDC* ModeSettings::GetDC(std::nullptr_t) { return &the_screen; }

int ModeSettings::GetDeviceCaps(ScreenDC* dc, int index) {
  if (dc != &the_screen) return 0;
  const DisplayMode current = modes_.Current();
  switch (index) {
    case BITSPIXEL:
      return current.bits;
    case HORZRES:
      return current.width;
    case VERTRES:
      return current.height;
    default:
      return 0;
  }
}

int ModeSettings::ReleaseDC(std::nullptr_t, ScreenDC* dc) { return dc == &the_screen ? 1 : 0; }

}  // namespace platform
