#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace platform {

// The window runtime as the show's code sees it: the one window, the screen,
// the program's folder, the message box and the end of the program. Every call
// is made on the window's thread.
class WindowRuntime {
 public:
  virtual ~WindowRuntime() = default;
  // The folder of the program file, with a trailing separator only at the root.
  virtual std::string ProgramFolder() = 0;
  // The screen's size in twips, for the display mode in force.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // Shows the window (not modal) at `frame`, in twips.
  virtual void ShowWindow(const ControlRect& frame) = 0;
  // A modal box with `text` and one OK button; returns when it is closed.
  virtual void MessageBox(std::string_view text) = 0;
  // Ends the program: no event is delivered after this call. The caller
  // returns at once and runs no further code.
  virtual void EndProgram() = 0;
};

}  // namespace platform
