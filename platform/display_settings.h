#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The display-mode record: the fields the show reads and writes.
struct DEVMODE {
  char dmDeviceName[32];
  std::uint16_t dmSpecVersion;
  std::uint16_t dmDriverVersion;
  std::uint16_t dmSize;
  std::uint16_t dmDriverExtra;
  std::uint32_t dmFields;
  std::uint32_t dmBitsPerPel;
  std::uint32_t dmPelsWidth;
  std::uint32_t dmPelsHeight;
  std::uint32_t dmDisplayFlags;
  std::uint32_t dmDisplayFrequency;
};

constexpr std::uint32_t CDS_TEST = 2;
constexpr std::int32_t DISP_CHANGE_SUCCESSFUL = 0;
constexpr std::int32_t DISP_CHANGE_RESTART = 1;
constexpr std::int32_t DISP_CHANGE_FAILED = -1;
constexpr std::int32_t DISP_CHANGE_BADMODE = -2;
constexpr std::int32_t DISP_CHANGE_BADFLAGS = -4;

constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;

// A handle on the whole screen's device context.
struct ScreenDC;

// The display settings calls. Called on the window's thread.
class DisplaySettings {
 public:
  virtual ~DisplaySettings() = default;
  // Fills `mode` with mode number `mode_num` of the current display (device
  // null); returns 0 past the last mode.
  virtual int EnumDisplaySettingsA(const char* device, std::uint32_t mode_num, DEVMODE* mode) = 0;
  // With CDS_TEST: 0 when `mode` can be set. With flags 0: sets it for this run.
  virtual std::int32_t ChangeDisplaySettingsA(const DEVMODE* mode, std::uint32_t flags) = 0;
  virtual ScreenDC* GetDC(std::nullptr_t window) = 0;
  virtual int GetDeviceCaps(ScreenDC* dc, int index) = 0;
  virtual int ReleaseDC(std::nullptr_t window, ScreenDC* dc) = 0;
};

}  // namespace platform
