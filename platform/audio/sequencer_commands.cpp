/*
 * Runs parsed commands against at most one open sequencer device. Open creates it through the
 * driver and records its alias; every other command needs a matching alias before it reaches the
 * device. Parse errors are returned unchanged.
 */
#include "platform/audio/sequencer_commands.h"

#include <array>
#include <charconv>
#include <cstring>

#include "platform/audio/media_command.h"
#include "platform/audio/media_errors.h"

namespace platform::audio {

namespace {

MCIERROR WritePosition(std::uint32_t position, char* reply, std::uint32_t reply_length) {
  std::array<char, 16> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), position);
  const auto length = static_cast<std::uint32_t>(end - digits.data());
  // A position of 1234 needs a reply_length of at least 5, for the four digits and the NUL.
  if (error != std::errc() || reply == nullptr || reply_length < length + 1) return kReplyTooSmall;
  std::memcpy(reply, digits.data(), length);
  reply[length] = '\0';
  return 0;
}

}  // namespace

MCIERROR SequencerCommands::mciSendStringA(const char* command, char* return_string, std::uint32_t return_length,
                                           void*) {
  if (command == nullptr) return kUnrecognizedCommand;
  MediaCommand parsed;
  if (const MCIERROR error = ParseMediaCommand(command, parsed); error != 0) return error;

  if (parsed.verb == MediaVerb::kOpen) {
    if (device_ != nullptr) return kDeviceAlreadyOpen;
    device_ = driver_.Open(parsed.path);
    if (device_ == nullptr) return kCannotOpenFile;
    // The alias is stored only after the driver succeeds, so a failed open leaves nothing open.
    alias_ = parsed.alias;
    return 0;
  }

  if (device_ == nullptr || parsed.alias != alias_) return kUnknownAlias;
  switch (parsed.verb) {
    case MediaVerb::kPlay:
      // Playing from exactly Length() is accepted.
      if (parsed.from > device_->Length()) return kPositionOutOfRange;
      device_->Play(parsed.from);
      return 0;
    case MediaVerb::kStatusPosition:
      return WritePosition(device_->Position(), return_string, return_length);
    case MediaVerb::kStop:
      device_->Stop();
      return 0;
    case MediaVerb::kClose:
      // Destroying the device stops its song.
      device_.reset();
      alias_.clear();
      return 0;
    case MediaVerb::kOpen:  // run above
      break;
  }
  return kUnrecognizedCommand;
}

}  // namespace platform::audio
