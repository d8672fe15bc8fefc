#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/media_control.h"

namespace platform::audio {

enum class MediaVerb { kOpen, kPlay, kStatusPosition, kStop, kClose };

// One command of the sequencer's command language, parsed.
struct MediaCommand {
  MediaVerb verb = MediaVerb::kStop;
  std::string alias;
  std::string path;        // open only
  std::uint32_t from = 0;  // play only, in song-pointer units
};

// Parses exactly these forms, words separated by blanks (spaces or tabs):
//   open "<path>" type sequencer alias <alias>
//   play <alias> from <position>
//   status <alias> position
//   stop <alias>
//   close <alias>
// The path is everything between the two double quotes; it cannot hold a
// double quote itself. Returns 0 and fills `out`, or one of MediaError.
MCIERROR ParseMediaCommand(std::string_view text, MediaCommand& out);

}  // namespace platform::audio
