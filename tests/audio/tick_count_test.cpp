/*
 * Checks that SteadyTickCount's milliseconds advance by at least a 30 ms sleep and by less than a
 * minute.
 */
#include "platform/audio/steady_tick_count.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(TickCountTest, CountsMillisecondsForward) {
  platform::audio::SteadyTickCount ticks;
  const std::uint32_t before = ticks.GetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const std::uint32_t elapsed = ticks.GetTickCount() - before;  // unsigned: right across a wrap too
  EXPECT_GE(elapsed, 30u);
  EXPECT_LT(elapsed, 60'000u);
}

}  // namespace
