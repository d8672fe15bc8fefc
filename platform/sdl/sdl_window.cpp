/*
 * Creates and drives the single SDL window. Create builds it hidden at the first display's corner
 * and installs the invisible pointer. TakeMode (exclusive full screen in a chosen mode) or Show
 * (full screen over the desktop) then makes it visible and sets shown_. ReturnToDesktop moves it
 * from exclusive full screen to desktop full screen.
 */
#include "platform/sdl/sdl_window.h"

#include "platform/sdl/invisible_pointer.h"
#include "platform/sdl/pixels.h"

namespace platform {

namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;
constexpr int kFirstDisplay = 0;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& caption, const Picture& icon, std::string& error) {
  // At the display's top-left corner: with no window manager to place a full
  // screen window, it stays where it was made.
  SDL_Rect display{};
  SDL_GetDisplayBounds(kFirstDisplay, &display);
  SdlWindowPtr window(SDL_CreateWindow(caption.c_str(), display.x, display.y, kDesignWidth, kDesignHeight,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR));
  if (window == nullptr) {
    error = std::string("the window could not be created: ") + SDL_GetError();
    return nullptr;
  }
  SdlCursorPtr pointer = CreateInvisiblePointer();
  // On this early return the window made above is freed by its SdlWindowPtr.
  if (pointer == nullptr) {
    error = std::string("the pointer could not be created: ") + SDL_GetError();
    return nullptr;
  }
  // If SDL cannot wrap the icon, it is skipped and the window goes without one.
  if (const SdlSurfacePtr image = WrapPixels(icon.pixels, icon.width, icon.height)) {
    SDL_SetWindowIcon(window.get(), image.get());
  }
  // From here on pointer_ owns the cursor, which keeps it alive while it is set.
  SDL_SetCursor(pointer.get());
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window), std::move(pointer)));
}

int SdlWindow::DisplayIndex() const {
  const int index = SDL_GetWindowDisplayIndex(window_.get());
  // A negative index is SDL's failure value; the first display is used then.
  return index >= 0 ? index : kFirstDisplay;
}

void SdlWindow::TakeMode(const SDL_DisplayMode& mode) {
  // The mode is set first and exclusive full screen second, so the switch happens in that mode.
  SDL_SetWindowDisplayMode(window_.get(), &mode);
  SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN);
  SDL_ShowWindow(window_.get());
  shown_ = true;
}

void SdlWindow::ReturnToDesktop() {
  // Masking with FULLSCREEN_DESKTOP yields FULLSCREEN alone only in exclusive full screen; a
  // windowed window, or one already in desktop full screen, is left as it is.
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN) return;
  SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Show(const ControlRect& frame) {
  SDL_SetWindowPosition(window_.get(), PixelsOfTwips(frame.Left), PixelsOfTwips(frame.Top));
  SDL_SetWindowSize(window_.get(), PixelsOfTwips(frame.Width), PixelsOfTwips(frame.Height));
  // A window already in exclusive full screen keeps the mode it took; only a windowed one goes to
  // desktop full screen.
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_ShowWindow(window_.get());
  SDL_RaiseWindow(window_.get());
  shown_ = true;
}

}  // namespace platform
