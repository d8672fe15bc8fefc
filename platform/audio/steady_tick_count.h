#pragma once

#include "platform/tick_count.h"

namespace platform::audio {

// Milliseconds of the system's monotonic clock (since boot on Linux), cut to
// 32 bits: wraps after about 49.7 days, as the show expects.
class SteadyTickCount final : public TickCount {
 public:
  std::uint32_t GetTickCount() override;
};

}  // namespace platform::audio
