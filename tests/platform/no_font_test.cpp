#include <gtest/gtest.h>

#include <string>

#include "platform/text/stage_typeface.h"

// Runs with FONTCONFIG_FILE pointing at a configuration that lists no fonts.
TEST(NoFontTest, OpeningTheFaceFailsWithAMessage) {
  std::string error;
  EXPECT_EQ(platform::OpenJapaneseTypeface("ＭＳ ゴシック", error), nullptr);
  EXPECT_NE(error.find("font"), std::string::npos) << error;
}
