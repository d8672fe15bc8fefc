#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_player.h"
#include "platform/tick_count.h"

namespace platform {

// Records every sound asked for.
class HeadlessSound final : public SoundPlayer {
 public:
  struct Call {
    std::string path;
    std::uint32_t flags;
  };
  int sndPlaySoundA(const char* path, std::uint32_t flags) override {
    calls.push_back({path != nullptr ? path : "", flags});
    return 1;
  }
  std::vector<Call> calls;
};

// A tick count the test moves.
class HeadlessTickCount final : public TickCount {
 public:
  std::uint32_t GetTickCount() override { return now; }
  std::uint32_t now = 0;
};

}  // namespace platform
