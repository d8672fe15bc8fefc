#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/media_control.h"

namespace platform {

// Records every command; answers a position request with `position`, the way
// the song device would.
class HeadlessMedia final : public MediaControl {
 public:
  MCIERROR mciSendStringA(const char* command, char* return_string, std::uint32_t return_length,
                          void*) override {
    commands.emplace_back(command);
    if (commands.back() == "status x position" && return_string != nullptr && return_length > 0) {
      std::snprintf(return_string, return_length, "%s", position.c_str());
    }
    return 0;
  }
  std::vector<std::string> commands;
  std::string position = "0";
};

}  // namespace platform
