/*
 * Lays out and paints the message box into an off-screen canvas. It sizes the box from the text's
 * measured width and the typeface's line height, frames it, and centres one text line above an OK
 * button. It returns the button's rectangle so the event loop can test where clicks land.
 */
#include "platform/sdl/message_box_image.h"

#include <algorithm>

#include "platform/label.h"

namespace platform {

namespace {

constexpr double kTextPoints = 12;
constexpr int kMargin = 24;
constexpr int kMinimumWidth = 240;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 20;
constexpr Colour kFace = Rgb(240, 240, 240);
constexpr Colour kFrame = Rgb(96, 96, 96);
constexpr Colour kButtonFace = Rgb(225, 225, 225);
constexpr Colour kButtonEdge = Rgb(0, 120, 215);

int TextWidth(std::string_view text, Typeface& typeface) {
  Label measure{std::string(text), kTextPoints};
  measure.AttachTypeface(&typeface);
  return measure.WidthPixels();
}

void PrintCentred(Canvas& canvas, std::string_view text, const PixelRect& area, Typeface& typeface) {
  canvas.FontSize = kTextPoints;
  // Halves the spare room with integer division: text 100 wide in a 192-wide area starts 46 in.
  // Text wider than the area gets a negative offset and spills out on both sides.
  canvas.CurrentX = area.left + (area.right - area.left - TextWidth(text, typeface)) / 2;
  canvas.CurrentY = area.top + (area.bottom - area.top - typeface.LineHeight(kTextPoints)) / 2;
  canvas.Print(text);
}

}  // namespace

MessageBoxImage DrawMessageBox(std::string_view text, Typeface& typeface) {
  const int text_width = TextWidth(text, typeface);
  const int line_height = typeface.LineHeight(kTextPoints);
  // Text 300 pixels wide gives a width of 348; text 150 wide would give 198, which is raised to
  // the 240 minimum.
  const int width = std::max(kMinimumWidth, text_width + 2 * kMargin);
  // With a 16-pixel line the height is 24 + 16 + 20 + 28 + 24 = 112 pixels.
  const int height = kMargin + line_height + kButtonGap + kButtonHeight + kMargin;

  MessageBoxImage box{Canvas(width, height, kFace), {}};
  Canvas& canvas = box.canvas;
  canvas.AttachTypeface(&typeface);
  canvas.ForeColor = kBlack;
  // Four 1-pixel lines (top, bottom, left, right) along the canvas's outer edge.
  canvas.Box(0, 0, width - 1, 0, kFrame);
  canvas.Box(0, height - 1, width - 1, height - 1, kFrame);
  canvas.Box(0, 0, 0, height - 1, kFrame);
  canvas.Box(width - 1, 0, width - 1, height - 1, kFrame);
  PrintCentred(canvas, text, {kMargin, kMargin, width - kMargin, kMargin + line_height}, typeface);

  // For width 240, left is 76, so the 88-wide button spans 76 to 164.
  const int left = (width - kButtonWidth) / 2;
  const int top = height - kMargin - kButtonHeight;
  box.button = {left, top, left + kButtonWidth, top + kButtonHeight};
  // The edge is drawn first and the face one pixel inside it, leaving a 1-pixel edge; right and
  // bottom step back by one because the rectangle's far sides are exclusive, as Inside treats
  // them.
  canvas.Box(left, top, box.button.right - 1, box.button.bottom - 1, kButtonEdge);
  canvas.Box(left + 1, top + 1, box.button.right - 2, box.button.bottom - 2, kButtonFace);
  PrintCentred(canvas, "OK", box.button, typeface);
  return box;
}

}  // namespace platform
