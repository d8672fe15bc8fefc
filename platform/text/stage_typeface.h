#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/typeface.h"

namespace platform {

// Resolves `family` through fontconfig to an installed Japanese fixed-pitch
// face (asked for with lang=ja and spacing=mono) that has a glyph for あ, and
// opens it for monochrome, hinted rendering at 96 pixels per inch. Returns
// null and says why in `error` when no such face is installed.
std::unique_ptr<Typeface> OpenJapaneseTypeface(std::string_view family, std::string& error);

}  // namespace platform
