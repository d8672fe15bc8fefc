#pragma once

namespace player {
struct MainForm;
}

namespace scenes {

// The picture reveals and the sprite: each copies pixels 1:1 from a hidden
// canvas onto the stage, one item at a time. They keep no state and never
// refresh the stage.

// Item i (0–15): a 13-row band of scene 0's illustration from the top and a
// 12-row band from the bottom, 25 rows further each item, at (340, 130).
void BandReveal(player::MainForm& form, int item);

// Items 0–9: columns and rows of picWORK(canvas), 10 pixels apart, shifted i
// pixels, with the picture's corner at (left, top). Later items draw nothing.
void BlindReveal(player::MainForm& form, int canvas, int left, int top, int item);

// Items 0–8: 5×5 squares of picWORK(canvas) on a 15-pixel lattice, in phase
// (i mod 3, i div 3), with the picture's corner at (left, top). Later items
// draw nothing.
void MosaicReveal(player::MainForm& form, int canvas, int left, int top, int item);

// Item i (0–9): the banner's title block at the stage's centre, blackened
// through the dot mask on every phase from i to 8, so item i shows phases 0 to
// i − 1 and item 9 the whole block.
void BannerReveal(player::MainForm& form, int item);

// Item i (0–2): the banner's line i of smaller lettering, a 33-row band, at
// (300, 330 + 33·i).
void BannerBands(player::MainForm& form, int item);

// Item 0: stamps the sprite's lettering through its mask at (185, 155) and
// starts Sound1.wav from the program's folder, without waiting for it.
void SpriteStamp(player::MainForm& form, int item);

}  // namespace scenes
