/*
 * Draws the stage transitions straight onto picMAIN, one item per call: filled squares for
 * TileWipe, ANDs of the dot-mask canvas for the dissolves, and black lines for the curtain.
 */
#include "scenes/transitions.h"

#include "platform/blit.h"
#include "platform/colour.h"
#include "player/main_form.h"

namespace scenes {

void TileWipe(player::MainForm& form, int colour, int item) {
  constexpr int kBlock = 160;
  constexpr int kSquare = 32;
  for (int block = 0; block < 12; ++block) {
    // Item 7 in block 5: x = 160·1 + 32·2 = 224, y = 160·1 + 32·1 = 192.
    const int x = kBlock * (block % 4) + kSquare * (item % 5);
    const int y = kBlock * (block / 4) + kSquare * (item / 5);
    form.picMAIN.Box(x, y, x + kSquare, y + kSquare, platform::PaletteColour(colour));
  }
}

void DotDissolve(player::MainForm& form, std::span<const StageRect> rects, int item) {
  // The same 3 × 3 phase order as BannerReveal: item 5 shifts the mask by (2, 1).
  const int dx = item % 3;
  const int dy = item / 3;
  for (const StageRect& rect : rects) {
    platform::BitBlt(form.picMAIN, rect.left + dx, rect.top + dy, rect.width, rect.height, form.picWORK[player::kDotMask],
                     0, 0, platform::SRCAND);
  }
}

void DissolveStage(player::MainForm& form, int item) {
  // The stage's size is read on every call, not fixed.
  const StageRect whole_stage{0, 0, form.picMAIN.width(), form.picMAIN.height()};
  DotDissolve(form, {&whole_stage, 1}, item);
}

void LineCurtain(player::MainForm& form, int item) {
  constexpr int kPitch = 10;
  const platform::Colour black = platform::PaletteColour(0);
  const int width = form.picMAIN.width();
  const int height = form.picMAIN.height();
  // Item 3 on a 640-pixel-wide stage draws vertical lines at x = 3, 13, …, 633.
  for (int k = 0; k < width / kPitch; ++k) {
    const int x = item + kPitch * k;
    form.picMAIN.Line(x, 0, x, height - 1, black);
  }
  for (int k = 0; k < height / kPitch; ++k) {
    const int y = item + kPitch * k;
    form.picMAIN.Line(0, y, width - 1, y, black);
  }
}

}  // namespace scenes
