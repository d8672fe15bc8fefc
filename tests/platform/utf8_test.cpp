/*
 * Table-driven checks that DecodeUtf8 turns bytes into code points. They cover valid sequences of
 * one to four bytes, and malformed input that comes out as U+FFFD.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
  const char* name;
  std::string_view bytes;
  std::u32string code_points;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) { EXPECT_EQ(platform::DecodeUtf8(GetParam().bytes), GetParam().code_points); }

using namespace std::string_view_literals;

// The truncated case yields one U+FFFD per leftover byte. The NUL case uses an sv literal and a
// three-element u32string so that the NUL counts as data rather than a terminator. Each case's
// name becomes its test suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    ::testing::Values(Utf8Case{"ascii", "Ab", U"Ab"}, Utf8Case{"kana_and_kanji", "ペカロ語", U"ペカロ語"},
                      Utf8Case{"full_width_space", "\xE3\x80\x80", U"\u3000"},
                      Utf8Case{"four_bytes", "\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
                      Utf8Case{"truncated_at_end", "a\xE3\x81", U"a\uFFFD\uFFFD"},
                      Utf8Case{"stray_continuation", "\x80z", U"\uFFFDz"},
                      Utf8Case{"overlong_slash", "\xC0\xAF", U"\uFFFD"},
                      Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD"},
                      Utf8Case{"embedded_nul", "a\0b"sv, std::u32string(U"a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
