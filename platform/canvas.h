#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/picture.h"

namespace platform {

class Presenter;
class Typeface;

// Where a control sits on its window and how large it is, in the window's
// scale units (twips: 15 to a pixel).
struct ControlRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

constexpr int kTwipsPerPixel = 15;

// A pixel image with a drawing context: the stage and the hidden picture
// canvases. Coordinates are pixels from the top-left pixel; every drawing is
// cut off at the image's edges. Drawing never presents anything: only Refresh
// hands the image to the presenter.
//
// Line and Box paint both of their end points: a line from (0, 0) to (3, 0)
// paints 4 pixels, and a box between (0, 0) and (32, 32) is 33 pixels a side.
class Canvas {
 public:
  Canvas(int width, int height, Colour background);
  explicit Canvas(const Picture& picture);

  int width() const { return width_; }
  int height() const { return height_; }
  Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Colour c) { pixels_[Index(x, y)] = c; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const std::vector<Colour>& pixels() const { return pixels_; }

  // The persistent image: only a canvas whose image is on can be a blit source.
  bool persistent_image() const { return persistent_image_; }
  void SetPersistentImage(bool on) { persistent_image_ = on; }

  void Cls();                   // fills the image with the background colour
  void Refresh();               // hands the image to the presenter, if one is attached
  void Line(int x1, int y1, int x2, int y2, Colour c);
  void Box(int x1, int y1, int x2, int y2, Colour c);  // filled

  // Text: Print paints only the glyphs' pixels in ForeColor, the first cell's
  // top-left corner at (CurrentX, CurrentY), then moves to the next line.
  void Print(std::string_view utf8);

  void AttachPresenter(Presenter* presenter) { presenter_ = presenter; }
  void AttachTypeface(Typeface* typeface) { typeface_ = typeface; }

  Colour BackColor = kBlack;
  Colour ForeColor = kWhite;
  double FontSize = 9;          // points
  int CurrentX = 0;
  int CurrentY = 0;
  ControlRect rect;             // geometry on the window, in twips
  int border = 0;               // pixels of border on each side, outside the image

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Colour> pixels_;
  bool persistent_image_ = false;
  Presenter* presenter_ = nullptr;
  Typeface* typeface_ = nullptr;
};

}  // namespace platform
