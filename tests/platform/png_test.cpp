/*
 * Tests DecodePng on a tiny 1-bit picture and on damaged inputs. Success must give the size, the
 * stored bit depth and colours in row order. Failure must give an error message and an emptied
 * picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/picture.h"

namespace {

// A 3×2 picture stored at 1 bit per pixel: black at (0, 0) and (2, 1), white elsewhere.
const std::vector<std::uint8_t> kTwoDots = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0xb5, 0x0f, 0x5b, 0xb7, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0x48, 0x60, 0x38, 0x00, 0x00, 0x01, 0xe4, 0x01, 0x21, 0x3d,
    0x0c, 0x06, 0x2d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(PngTest, DecodesAOneBitPictureToColours) {
  platform::Picture picture;
  std::string error;
  ASSERT_TRUE(platform::DecodePng(kTwoDots, picture, error)) << error;
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.stored_bits, 1);
  using platform::kBlack;
  using platform::kWhite;
  // Pixels are in row order, at index y * 3 + x, so (0, 0) is index 0 and (2, 1) is index 5.
  EXPECT_EQ(picture.pixels, (std::vector<platform::Colour>{kBlack, kWhite, kWhite, kWhite, kWhite, kBlack}));
}

TEST(PngTest, DamagedDataFailsWithAMessageAndAnEmptyPicture) {
  // 45 bytes ends the data partway through.
  std::vector<std::uint8_t> truncated(kTwoDots.begin(), kTwoDots.begin() + 45);
  std::vector<std::uint8_t> bad_crc = kTwoDots;
  // Flips every bit of one byte, so the stored checksum no longer matches.
  bad_crc[30] ^= 0xFF;
  // The damaged inputs: empty, two bytes, truncated, bad checksum, and 100 copies of one byte.
  const std::vector<std::vector<std::uint8_t>> damaged = {{}, {0x89, 0x50}, truncated, bad_crc,
                                                          std::vector<std::uint8_t>(100, 0x41)};
  for (const auto& bytes : damaged) {
    platform::Picture picture;
    // The width is set beforehand, so the checks below show that a failed decode clears what the
    // picture held.
    picture.width = 7;
    std::string error;
    EXPECT_FALSE(platform::DecodePng(bytes, picture, error)) << bytes.size() << " bytes";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(picture.width, 0);
    EXPECT_TRUE(picture.pixels.empty());
  }
}

}  // namespace
