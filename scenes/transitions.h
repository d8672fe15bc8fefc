#pragma once

#include <span>

namespace player {
struct MainForm;
}

namespace scenes {

// The three transitions between screens, one item at a time. They keep no
// state: item i draws the same whatever came before. None refreshes the stage.

// A rectangle of the stage: left, top, width and height in pixels.
struct StageRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Item i (0–24) adds one 32-pixel square of palette colour `colour` to each of
// the stage's twelve 160-pixel blocks; after item 24 the stage is that colour.
void TileWipe(player::MainForm& form, int colour, int item);

// Item i (0–8) ANDs the dot mask onto each rectangle in turn, shifted by
// (i mod 3, i div 3); after item 8 the rectangles are black.
void DotDissolve(player::MainForm& form, std::span<const StageRect> rects, int item);

// DotDissolve over the whole stage.
void DissolveStage(player::MainForm& form, int item);

// Item i (0–9) draws a black lattice of pitch 10 shifted i pixels right and
// down; after item 9 the stage is black.
void LineCurtain(player::MainForm& form, int item);

}  // namespace scenes
