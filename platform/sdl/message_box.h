#pragma once

#include <string_view>

#include "platform/typeface.h"

namespace platform {

// Shows `text` in a box of its own with the default pointer, centred on the
// screen and in front, and waits until it is closed: by Enter, Space, Escape,
// a click on OK or a request to close the box, or by a quit signal or quit
// request, which stay for the caller to see. No other window gets events
// meanwhile.
void ShowMessageBox(std::string_view caption, std::string_view text, Typeface& typeface);

}  // namespace platform
