/*
 * Reads the steady clock's time since its epoch in whole milliseconds and keeps only the low 32
 * bits.
 */
#include "platform/audio/steady_tick_count.h"

#include <chrono>

namespace platform::audio {

std::uint32_t SteadyTickCount::GetTickCount() {
  const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

}  // namespace platform::audio
