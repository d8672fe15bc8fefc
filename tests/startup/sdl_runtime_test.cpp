// The parts of the SDL window runtime that need no display.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/invisible_pointer.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/message_box_image.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/sdl_video.h"
#include "tests/support/stage_typeface.h"

namespace {

TEST(KeyCodes, AreWindowsVirtualKeyCodes) {
  // Letters map to their uppercase ASCII code, and both Enter keys map to 13. F1 to F12 run from
  // 112 to 123.
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_SPACE, 32}, {SDLK_a, 'A'},
      {SDLK_z, 'Z'},     {SDLK_0, '0'},     {SDLK_9, '9'},       {SDLK_F1, 112},   {SDLK_F12, 123},
      {SDLK_LEFT, 37},   {SDLK_DOWN, 40},   {SDLK_LSHIFT, 16},   {SDLK_RCTRL, 17}, {SDLK_KP_0, 96},
  };
  for (const auto& [key, code] : cases) {
    EXPECT_EQ(platform::VirtualKeyOf(key), std::optional<std::int16_t>(code)) << SDL_GetKeyName(key);
  }
  // Keys with no virtual key code give std::nullopt.
  EXPECT_EQ(platform::VirtualKeyOf(SDLK_F13), std::nullopt);
  EXPECT_EQ(platform::VirtualKeyOf(SDLK_UNKNOWN), std::nullopt);
}

TEST(KeyCodes, ModifierStateIsShiftOneCtrlTwoAltFour) {
  EXPECT_EQ(platform::ShiftStateOf(KMOD_NONE), 0);
  EXPECT_EQ(platform::ShiftStateOf(KMOD_LSHIFT), 1);
  EXPECT_EQ(platform::ShiftStateOf(KMOD_RSHIFT), 1);
  EXPECT_EQ(platform::ShiftStateOf(KMOD_RCTRL), 2);
  EXPECT_EQ(platform::ShiftStateOf(KMOD_LALT), 4);
  // The left and right keys of a kind give the same bit. Num Lock and Caps Lock add nothing.
  EXPECT_EQ(platform::ShiftStateOf(KMOD_LSHIFT | KMOD_LCTRL | KMOD_RALT | KMOD_NUM | KMOD_CAPS), 7);
}

TEST(ProgramFolder, IsTheFileFolderWithATrailingSeparatorOnlyAtTheRoot) {
  // Drops the last path component. Only the root keeps its separator, and spaces stay as they are.
  EXPECT_EQ(platform::FolderOf("/opt/pekaro/pekaro"), "/opt/pekaro");
  EXPECT_EQ(platform::FolderOf("/pekaro"), "/");
  EXPECT_EQ(platform::FolderOf("/opt/my show/pekaro"), "/opt/my show");
}

TEST(ProgramFolder, OfThisProgramHoldsIt) {
  const std::string folder = platform::ProgramFileFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_NE(folder.back(), '/');
  // Relies on this test binary being named sdl_runtime_test.
  EXPECT_TRUE(std::filesystem::exists(folder + "/sdl_runtime_test"));
}

TEST(NoDisplay, OnlyADriverAskedForMayDrawNowhere) {
  // x11 and wayland reach a display whatever the hint. offscreen and dummy do only when the hint,
  // a comma-separated list, names them as a whole entry, so "offscreenx" and "x11" do not count.
  EXPECT_TRUE(platform::ReachesDisplay("x11", nullptr));
  EXPECT_TRUE(platform::ReachesDisplay("wayland", "wayland,x11"));
  EXPECT_FALSE(platform::ReachesDisplay("offscreen", nullptr));
  EXPECT_FALSE(platform::ReachesDisplay("dummy", nullptr));
  EXPECT_FALSE(platform::ReachesDisplay("offscreen", "x11"));
  EXPECT_FALSE(platform::ReachesDisplay("offscreen", "offscreenx"));
  EXPECT_TRUE(platform::ReachesDisplay("offscreen", "offscreen"));
  EXPECT_TRUE(platform::ReachesDisplay("dummy", "x11,dummy"));
}

TEST(InvisiblePointer, NoPixelShows) {
  // The invisible pointer's masks, converted to SDL's data and mask bytes.
  const platform::SdlPointerBits bits = platform::ToSdlPointer(platform::InvisiblePointerMasks());
  for (int i = 0; i < platform::PointerMasks::kBytes; ++i) {
    ASSERT_EQ(bits.data[i], 0) << i;  // SDL: data 0 under mask 0 is transparent
    ASSERT_EQ(bits.mask[i], 0) << i;
  }
}

TEST(InvisiblePointer, MasksMapOntoSdlsFourKindsOfPixel) {
  // One byte, two bits each of: black (AND 0, XOR 0), white (0, 1),
  // transparent (1, 0) and inverted (1, 1).
  platform::PointerMasks masks;
  masks.and_mask[0] = 0b0000'1111;
  masks.xor_mask[0] = 0b0011'0011;
  // Worked bit by bit: SDL's mask is the AND mask inverted, ~0000'1111 = 1111'0000. Its data is 1
  // where the AND and XOR bits agree, ~(0000'1111 ^ 0011'0011) = 1100'0011.
  const platform::SdlPointerBits bits = platform::ToSdlPointer(masks);
  EXPECT_EQ(bits.mask[0], 0b1111'0000);  // black and white are painted
  EXPECT_EQ(bits.data[0], 0b1100'0011);  // black and inverted have data 1
}

class MessageBoxImageTest : public testing::Test {
 protected:
  // Every test needs the stage's typeface. A failed ASSERT here stops the test before its body
  // runs, with the loader's error as the message.
  void SetUp() override {
    std::string error;
    typeface_ = testing_support::StageTypeface(error);
    ASSERT_NE(typeface_, nullptr) << error;
  }
  platform::Typeface* typeface_ = nullptr;
};

// The bounding box of every pixel of `colour` inside `area`.
platform::PixelRect InkWithin(const platform::Canvas& canvas, const platform::PixelRect& area,
                              platform::Colour colour) {
  // The box starts inverted, left at the area's right and top at its bottom, so an area with no
  // pixel of the colour gives a box whose right edge is not past its left. Each matching pixel
  // widens it into a half-open box.
  platform::PixelRect ink{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.At(x, y) != colour) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

TEST_F(MessageBoxImageTest, TheTextIsWrittenWholeAboveTheButton) {
  const platform::MessageBoxImage box = platform::DrawMessageBox("初期化に失敗しました", *typeface_);
  const platform::Canvas& c = box.canvas;
  const platform::PixelRect whole{0, 0, c.width(), c.height()};
  ASSERT_FALSE(box.button.Empty());
  // Intersecting with the whole canvas keeps the button's right and bottom edges only if the
  // button does not stick out past them.
  EXPECT_EQ(box.button.Intersect(whole).right, box.button.right) << "the button lies inside the box";
  EXPECT_EQ(box.button.Intersect(whole).bottom, box.button.bottom);

  // The box's one-pixel edge is left out, so only ink above the button counts.
  const platform::PixelRect above_button{1, 1, c.width() - 1, box.button.top};
  const platform::PixelRect text = InkWithin(c, above_button, platform::kBlack);
  ASSERT_FALSE(text.Empty()) << "no text drawn";
  // Ten full-width characters at 16 pixels, with room to spare on both sides.
  EXPECT_GE(text.right - text.left, 150);
  // The text keeps more than 8 pixels of margin on each side.
  EXPECT_GT(text.left, 8);
  EXPECT_LT(text.right, c.width() - 8);
  // Some black inside the button rectangle shows that its label was drawn.
  EXPECT_FALSE(InkWithin(c, box.button, platform::kBlack).Empty()) << "the button says OK";
}

TEST_F(MessageBoxImageTest, GrowsWithItsText) {
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "あ";
  const platform::MessageBoxImage box = platform::DrawMessageBox(forty, *typeface_);
  const platform::PixelRect text =
      InkWithin(box.canvas, {1, 1, box.canvas.width() - 1, box.button.top}, platform::kBlack);
  // Forty full-width characters at 16 pixels make 640, less 4 pixels of slack because the ink need
  // not fill the outer cells.
  EXPECT_GE(text.right - text.left, 40 * 16 - 4);
  EXPECT_GT(text.left, 8);
  EXPECT_LT(text.right, box.canvas.width() - 8);
}

}  // namespace
