/*
 * Copies parts of the hidden canvases onto the stage, one item per call, through the local Blit
 * helper over platform::BitBlt from picWORK to picMAIN. Each function derives its rectangles from
 * the item number alone, so a picture is whole once all its items have been drawn. BannerReveal
 * and SpriteStamp also combine copies with AND or OR raster operations.
 */
#include "scenes/reveals.h"

#include <array>
#include <string>

#include "platform/blit.h"
#include "platform/sound_player.h"
#include "player/main_form.h"

namespace scenes {

namespace {

// Indices into picWORK for the reveals whose source canvas is fixed.
constexpr int kBanner = 0;
constexpr int kPairPicture = 1;
constexpr int kSprite = 6;

// Copies, ANDs or ORs the rectangle (sx, sy, width, height) of picWORK(canvas)
// onto the stage at (x, y).
void Blit(player::MainForm& form, int x, int y, int width, int height, int canvas, int sx, int sy,
          std::uint32_t rop = platform::SRCCOPY) {
  platform::BitBlt(form.picMAIN, x, y, width, height, form.picWORK[static_cast<std::size_t>(canvas)], sx, sy, rop);
}

}  // namespace

void BandReveal(player::MainForm& form, int item) {
  constexpr int kLeft = 340;
  constexpr int kTop = 130;
  constexpr int kWidth = 299;  // the picture's last column stays hidden
  constexpr int kPitch = 25;
  // Item 3: the top band is source rows 75–87 and the bottom band rows 263–274, each drawn 130
  // rows lower on the stage.
  const int top_row = kPitch * item;
  const int bottom_row = 338 - kPitch * item;
  Blit(form, kLeft, kTop + top_row, kWidth, 13, kPairPicture, 0, top_row);
  Blit(form, kLeft, kTop + bottom_row, kWidth, 12, kPairPicture, 0, bottom_row);
}

void BlindReveal(player::MainForm& form, int canvas, int left, int top, int item) {
  // Item i draws the lines at offsets i, i + 10, i + 20, …, so ten items cover every offset from 0
  // to 9.
  if (item >= 10) return;
  for (int k = 0; k < 30; ++k) {
    // Item 4 copies columns 4, 14, …, 294 and rows 4, 14, …, 344 of the canvas.
    const int x = item + 10 * k;
    Blit(form, left + x, top, 1, 350, canvas, x, 0);
  }
  for (int k = 0; k < 35; ++k) {
    const int y = item + 10 * k;
    Blit(form, left, top + y, 299, 1, canvas, 0, y);
  }
}

void MosaicReveal(player::MainForm& form, int canvas, int left, int top, int item) {
  // Nine phases of 5-pixel offsets fill each 15-pixel cell; item 5 uses offset (5·2, 5·1) = (10,
  // 5) in every cell of the 20 × 24 lattice.
  if (item >= 9) return;
  for (int a = 0; a < 20; ++a) {
    for (int b = 0; b < 24; ++b) {
      const int x = 5 * (item % 3) + 15 * a;
      const int y = 5 * (item / 3) + 15 * b;
      Blit(form, left + x, top + y, 5, 5, canvas, x, y);
    }
  }
}

void BannerReveal(player::MainForm& form, int item) {
  constexpr int kLeft = 177;
  constexpr int kTop = 195;
  constexpr int kWidth = 286;
  constexpr int kHeight = 90;
  // Every item first copies the whole block from source row 1, then ANDs the mask for each phase
  // still to come; item 7 masks only phases 7 and 8, at offsets (1, 2) and (2, 2).
  Blit(form, kLeft, kTop, kWidth, kHeight, kBanner, 0, 1);
  for (int phase = item; phase <= 8; ++phase) {
    Blit(form, kLeft + phase % 3, kTop + phase / 3, kWidth, kHeight, player::kDotMask, 0, 0, platform::SRCAND);
  }
}

void BannerBands(player::MainForm& form, int item) {
  constexpr int kBand = 33;
  // Item 2 copies source rows 163–195 to the stage at y = 396.
  Blit(form, 300, 330 + kBand * item, 286, kBand, kBanner, 0, 97 + kBand * item);
}

void SpriteStamp(player::MainForm& form, int item) {
  struct Point {
    int x, y;
  };
  // Where each item stamps the sprite.
  constexpr std::array<Point, 1> kStamps = {{{185, 155}}};
  constexpr int kHalfWidth = 271;
  constexpr int kHeight = 131;
  // With one entry in kStamps, any item but 0 draws and plays nothing.
  if (item < 0 || item >= static_cast<int>(kStamps.size())) return;
  const Point at = kStamps[static_cast<std::size_t>(item)];
  // The right half of canvas 6 is ANDed first and the left half ORed after, the usual
  // mask-then-paint order for a sprite.
  Blit(form, at.x, at.y, kHalfWidth, kHeight, kSprite, kHalfWidth, 0, platform::SRCAND);
  Blit(form, at.x, at.y, kHalfWidth, kHeight, kSprite, 0, 0, platform::SRCPAINT);
  // The sound starts with SND_ASYNC, so the call returns without waiting for the sound to end.
  const std::string path = form.show.AppDir + "Sound1.wav";
  form.os.sound.sndPlaySoundA(path.c_str(), platform::SND_ASYNC);
}

}  // namespace scenes
