#pragma once

#include <cstdint>

namespace platform {

// Milliseconds from a monotonic clock, 32 bits, wrapping.
class TickCount {
 public:
  virtual ~TickCount() = default;
  virtual std::uint32_t GetTickCount() = 0;
};

}  // namespace platform
