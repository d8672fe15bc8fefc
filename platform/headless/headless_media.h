#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/media_control.h"

namespace platform {

// Records every command; answers a position request with the text of
// `position`, written as it stands and followed by a NUL where the reply
// buffer has room for one, so a test can hand the clock any reply at all.
class HeadlessMedia final : public MediaControl {
 public:
  MCIERROR mciSendStringA(const char* command, char* return_string, std::uint32_t return_length, void*) override {
    commands.emplace_back(command);
    if (commands.back() == "status x position" && return_string != nullptr) {
      const std::size_t written = std::min<std::size_t>(position.size(), return_length);
      std::memcpy(return_string, position.data(), written);
      if (written < return_length) return_string[written] = '\0';
    }
    return 0;
  }
  std::vector<std::string> commands;
  std::string position = "0";
};

}  // namespace platform
