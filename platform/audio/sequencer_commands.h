#pragma once

#include <memory>
#include <string>

#include "platform/audio/sequencer_device.h"
#include "platform/media_control.h"

namespace platform::audio {

// The command-string interface over one sequencer device at a time, opened
// under an alias. Called on the window's thread only.
class SequencerCommands final : public MediaControl {
 public:
  explicit SequencerCommands(SequencerDriver& driver) : driver_(driver) {}

  // Runs one command of ParseMediaCommand's language. Only "status … position"
  // writes a reply: the position in decimal digits and a NUL. No command
  // notifies a window, so `callback_window` is not used.
  MCIERROR mciSendStringA(const char* command, char* return_string, std::uint32_t return_length,
                          void* callback_window) override;

 private:
  SequencerDriver& driver_;
  std::string alias_;
  std::unique_ptr<SequencerDevice> device_;
};

}  // namespace platform::audio
