/*
 * Decodes a PNG held in memory into a Picture through libpng's simplified API. It always asks for
 * 8-bit RGB, so every stored format comes out the same, and it reads the stored bit depth
 * separately from the raw header bytes, because the decoded buffer no longer shows it.
 */
#include <png.h>


#include "platform/picture.h"

namespace platform {

namespace {

// Bits per pixel as the file stores them, read from its header chunk.
int StoredBits(std::span<const std::uint8_t> png) {
  constexpr std::size_t kDepthAt = 24;  // 8 signature + 8 chunk head + 8 width/height
  // Input too short to hold the header's depth and colour-type bytes gives 0 rather than a read
  // past the end.
  if (png.size() <= kDepthAt + 1) return 0;
  const int depth = png[kDepthAt];
  switch (png[kDepthAt + 1]) {
    case 0: return depth;      // grey
    case 2: return depth * 3;  // RGB
    case 3: return depth;      // palette
    case 4: return depth * 2;  // grey and alpha
    case 6: return depth * 4;  // RGBA
    default: return 0;
  }
}

}  // namespace

bool DecodePng(std::span<const std::uint8_t> png, Picture& out, std::string& error) {
  // Cleared first, so every failure path below leaves `out` empty.
  out = Picture{};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    error = image.message;
    return false;
  }
  // Any stored depth or colour type is converted to 3 bytes a pixel with no alpha, so
  // PNG_IMAGE_SIZE gives width × height × 3 bytes.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // Worked from the raw header: a 4-bit palette file gives 4 and an 8-bit RGBA file gives 32.
  out.stored_bits = StoredBits(png);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    out.pixels[i] = Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  }
  return true;
}

}  // namespace platform
