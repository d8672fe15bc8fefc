/*
 * Decodes the built-in PNG data into pictures, stopping at the first failure and putting the
 * failing picture's name before the decoder's message.
 */
#include "assets/pictures.h"

namespace assets {

bool LoadWorkPictures(std::array<platform::Picture, 7>& out, std::string& error) {
  const std::array<std::span<const std::uint8_t>, 7> files = {work0, work1, work2, work3, work4, work5, work6};
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!platform::DecodePng(files[i], out[i], error)) {
      // Pictures decoded before the failure stay filled in `out`.
      error = "picture " + std::to_string(i) + ": " + error;
      return false;
    }
  }
  return true;
}

bool LoadIcon(platform::Picture& out, std::string& error) {
  if (platform::DecodePng(icon, out, error)) return true;
  error = "icon: " + error;
  return false;
}

}  // namespace assets
