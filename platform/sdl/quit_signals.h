#pragma once

namespace platform {

// SIGINT, SIGTERM and SIGHUP ask the show to end through its usual way out,
// rather than killing it with the display mode still changed. The handler only
// raises a flag, which the event loops look at at least every 100 ms.
void CatchQuitSignals();

// Whether a quit signal has arrived and not yet been taken.
bool QuitSignalPending();
// Takes the pending quit signal: true if there was one.
bool TakeQuitSignal();

}  // namespace platform
