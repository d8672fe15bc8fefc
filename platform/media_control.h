#pragma once

#include <cstdint>

namespace platform {

using MCIERROR = std::uint32_t;

// The multimedia command-string interface: the show drives its song through
// textual commands on a device alias. Called on the window's thread.
class MediaControl {
 public:
  virtual ~MediaControl() = default;
  // Runs `command`. A reply, if the command has one, is written into
  // `return_string` (at most `return_length` characters, NUL included).
  // Returns 0 on success and a non-zero error code otherwise.
  virtual MCIERROR mciSendStringA(const char* command, char* return_string,
                                  std::uint32_t return_length, void* callback_window) = 0;
};

}  // namespace platform
