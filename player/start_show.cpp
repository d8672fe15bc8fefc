/*
 * Prepares the show on Load: fixes the program folder, switches to a 640×480 mode at the desktop's
 * depth while keeping the desktop mode for QuitShow, fits the grid's base font, lays out the
 * window and starts the song. The mode walk and the mode switch share ModeBuf, so the chosen mode
 * is enumerated again after the walk. Finding no such mode ends the program through QuitShow.
 */
#include "player/start_show.h"

#include <string>

#include "platform/media_control.h"
#include "platform/window_runtime.h"
#include "player/main_form.h"

namespace player {

namespace {

constexpr char kSeparator = '/';
constexpr std::uint32_t kStageModeWidth = 640;
constexpr std::uint32_t kStageModeHeight = 480;
constexpr int kLargestFontSize = 99;
constexpr int kWidestBaseCharacter = 34;  // pixels: a grid cell is 36

// The reply and the result are ignored.
void Send(MainForm& form, const std::string& command) {
  form.os.media.mciSendStringA(command.c_str(), nullptr, 0, nullptr);
}

// Every enumeration call is made with a freshly sized record.
int EnumerateMode(MainForm& form, std::int32_t index) {
  DisplayModeState& d = form.display;
  d.ModeBuf.dmSize = sizeof(platform::DEVMODE);
  d.ModeBuf.dmDriverExtra = 0;
  return form.os.display.EnumDisplaySettingsA(nullptr, static_cast<std::uint32_t>(index), &d.ModeBuf);
}

void ReadDesktop(MainForm& form) {
  platform::DisplaySettings& display = form.os.display;
  platform::ScreenDC* screen = display.GetDC(nullptr);
  form.display.DeskBits = display.GetDeviceCaps(screen, platform::BITSPIXEL);
  form.display.DeskWidth = display.GetDeviceCaps(screen, platform::HORZRES);
  form.display.DeskHeight = display.GetDeviceCaps(screen, platform::VERTRES);
  display.ReleaseDC(nullptr, screen);
}

// Walks the whole mode list: returns the index of the last 640×480 mode at the
// desktop's depth (−1 if none) and keeps the last mode equal to the desktop.
std::int32_t ChooseStageMode(MainForm& form) {
  DisplayModeState& d = form.display;
  std::int32_t chosen = -1;
  // Ends at the first index the enumeration rejects; ModeIndex is left there.
  while (EnumerateMode(form, d.ModeIndex) != 0) {
    const bool desktop_depth = static_cast<std::int32_t>(d.ModeBuf.dmBitsPerPel) == d.DeskBits;
    if (desktop_depth && d.ModeBuf.dmPelsWidth == kStageModeWidth && d.ModeBuf.dmPelsHeight == kStageModeHeight) {
      chosen = d.ModeIndex;
    }
    if (desktop_depth && static_cast<std::int32_t>(d.ModeBuf.dmPelsWidth) == d.DeskWidth &&
        static_cast<std::int32_t>(d.ModeBuf.dmPelsHeight) == d.DeskHeight) {
      // Kept for QuitShow; if no mode matches the desktop, SavedMode stays as it was.
      d.SavedMode = d.ModeBuf;
    }
    ++d.ModeIndex;
  }
  return chosen;
}

// The largest size, up to 99, at which "あ" is at most 34 pixels wide; 0 if none.
std::uint8_t FitBaseFontSize(MainForm& form) {
  std::uint8_t fitted = 0;
  // Every size is tried and the last fit kept, so a wider size between two fitting ones does not
  // end the search.
  for (int size = 1; size <= kLargestFontSize; ++size) {
    form.lblTest.SetFontSize(size);
    if (form.lblTest.WidthPixels() <= kWidestBaseCharacter) fitted = static_cast<std::uint8_t>(size);
  }
  return fitted;
}

void MoveOutOfView(platform::ControlRect& rect) {
  rect.Left = -rect.Width;
  rect.Top = -rect.Height;
}

}  // namespace

void StartShow(MainForm& form) {
  platform::WindowRuntime& window = form.os.window;
  platform::DisplaySettings& display = form.os.display;
  DisplayModeState& d = form.display;

  form.show.AppDir = window.ProgramFolder();
  if (form.show.AppDir.empty() || form.show.AppDir.back() != kSeparator) form.show.AppDir += kSeparator;

  ReadDesktop(form);
  const std::int32_t chosen = ChooseStageMode(form);
  if (chosen <= -1) {
    window.MessageBox("初期化に失敗しました");
    QuitShow(form);
    return;
  }
  // After the walk ModeBuf no longer holds the chosen mode, so it is fetched again.
  EnumerateMode(form, chosen);
  // Switches only when the test succeeds; otherwise the desktop mode stays in force with no
  // message.
  if (display.ChangeDisplaySettingsA(&d.ModeBuf, platform::CDS_TEST) == platform::DISP_CHANGE_SUCCESSFUL) {
    display.ChangeDisplaySettingsA(&d.ModeBuf, 0);
  }

  form.show.BaseFontSize = FitBaseFontSize(form);

  // Read after the switch, so the window covers the screen in its new mode.
  form.frame = {0, 0, window.ScreenWidth(), window.ScreenHeight()};
  form.picMAIN.rect.Left = (form.frame.Width - form.picMAIN.rect.Width) / 2;
  form.picMAIN.rect.Top = (form.frame.Height - form.picMAIN.rect.Height) / 2;
  MoveOutOfView(form.lblTest.rect);
  for (platform::Canvas& canvas : form.picWORK) MoveOutOfView(canvas.rect);
  window.ShowWindow(form.frame);

  Send(form, "stop x");
  Send(form, "close x");
  const std::string folder = window.ProgramFolder();
  // ProgramFolder ends in a separator only at the root: /opt/show gives /opt/show/Bgm.Mid, and /
  // gives /Bgm.Mid.
  const std::string file = !folder.empty() && folder.back() == kSeparator ? "Bgm.Mid" : "/Bgm.Mid";
  Send(form, "open \"" + folder + file + "\" type sequencer alias x");
  Send(form, "play x from 0");

  // The first timer event then runs scene 0 from its set-up step.
  form.show.MusicPos = 0;
  form.show.SceneNo = 0;
  form.show.StepNo = 0;
  form.show.Tick = 0;
}

}  // namespace player
