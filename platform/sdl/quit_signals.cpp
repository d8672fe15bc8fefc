/*
 * Keeps one process-wide flag that the signal handler sets and the event loops poll or clear; the
 * handler only stores into a volatile sig_atomic_t.
 */
#include "platform/sdl/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t quit_signalled = 0;

void OnQuitSignal(int) { quit_signalled = 1; }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalPending() { return quit_signalled != 0; }

bool TakeQuitSignal() {
  if (quit_signalled == 0) return false;
  // Cleared so a later check sees only a new signal; several signals that arrive before one take
  // count as one.
  quit_signalled = 0;
  return true;
}

}  // namespace platform
