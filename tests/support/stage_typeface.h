#pragma once

#include <memory>
#include <string>

#include "platform/text/stage_typeface.h"

namespace testing_support {

// The stage's typeface, opened once for the whole test program. Null when no
// Japanese font is installed; `error` then says why.
inline platform::Typeface* StageTypeface(std::string& error) {
  static std::string open_error;
  static const std::unique_ptr<platform::Typeface> typeface =
      platform::OpenJapaneseTypeface("ＭＳ ゴシック", open_error);
  error = open_error;
  return typeface.get();
}

}  // namespace testing_support
