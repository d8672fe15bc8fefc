// The story's lines, checked against what the steps that type them rely on:
// one character per item, so a line's length is its step's count; one cell
// per character, so its brackets, spaces and closing marks must stand at the
// positions that put them in the cells the step's layout gives them.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/story_lines.h"
#include "platform/utf8.h"

namespace {

constexpr int kNone = -1;

// What must stand at one position of a line, counted from 0.
enum class Mark { WideSpace, NarrowSpace, FullStop, Comma, StopOrComma, NarrowPunctuation };
using Marks = std::vector<std::pair<std::size_t, Mark>>;

struct LineFacts {
  int scene;
  int step;
  std::size_t length;
  int opens_at;   // position of the line's one opening corner bracket, or kNone
  int closes_at;  // position of the line's one closing corner bracket, or kNone
  std::vector<std::size_t> row_starts;  // positions that begin a new grid row
  Marks marks;
};

// Where a line's corner brackets stand follows from its role.
enum class Role {
  Narration,      // none
  Speech,         // a whole speech: opens first, closes last
  SpeechOpening,  // a speech that goes on into the next line: opens first only
  SpeechGoingOn,  // none
  SpeechClosing,  // closes last only
};

LineFacts Line(int scene, int step, std::size_t length, Role role, std::vector<std::size_t> rows = {},
               Marks marks = {}) {
  const int last = static_cast<int>(length) - 1;
  const bool opens = role == Role::Speech || role == Role::SpeechOpening;
  const bool closes = role == Role::Speech || role == Role::SpeechClosing;
  return {scene, step, length, opens ? 0 : kNone, closes ? last : kNone, std::move(rows), std::move(marks)};
}

Marks EndsWith(std::size_t length, Mark mark) { return {{length - 1, mark}}; }

// Every text step of the show: its line's length, its role, the rows its
// layout wraps it into, and the characters its cells require.
const std::vector<LineFacts>& AllLines() {
  using enum Mark;
  using enum Role;
  static const std::vector<LineFacts> lines = {
      Line(0, 2, 24, Narration, {17}),
      Line(0, 3, 16, Narration, {8}),
      Line(0, 4, 30, Narration, {18}, {{17, StopOrComma}}),  // cut by the stage's right edge
      Line(0, 5, 14, Narration),

      Line(1, 1, 23, Narration, {17}, EndsWith(23, FullStop)),
      {1, 2, 16, 0, 11, {}, EndsWith(16, FullStop)},  // speech, then a narrative tag
      Line(1, 3, 16, Speech),
      Line(1, 6, 21, Narration, {17}, EndsWith(21, FullStop)),
      Line(1, 7, 15, Speech, {}, {{6, WideSpace}}),
      Line(1, 8, 25, Speech, {15}),

      Line(2, 1, 17, Narration, {}, EndsWith(17, NarrowPunctuation)),
      Line(2, 2, 29, Narration, {17}),
      Line(2, 3, 34, Narration, {17}),
      Line(2, 4, 19, Narration, {17}),
      Line(2, 6, 29, Narration, {17}),
      Line(2, 7, 15, Narration, {8}),
      Line(2, 9, 15, Speech),
      Line(2, 10, 18, Speech),  // its closing bracket is cut by the stage's right edge
      Line(2, 11, 13, Speech),

      Line(3, 1, 30, Narration, {17}),
      Line(3, 2, 33, Narration, {17}),
      Line(3, 3, 19, Narration, {17}),
      Line(3, 4, 25, Narration, {17}),
      Line(3, 6, 27, Speech, {12}),
      Line(3, 7, 17, Narration),
      Line(3, 8, 17, Narration),
      Line(3, 10, 14, Speech),
      Line(3, 11, 21, Narration, {11}),
      Line(3, 12, 29, Speech, {10, 20}, {{10, NarrowSpace}, {20, NarrowSpace}}),
      Line(3, 14, 20, Narration, {17}),
      Line(3, 15, 19, Narration, {17}),
      Line(3, 16, 27, Speech, {15}, {{15, WideSpace}}),
      Line(3, 18, 12, Narration),
      Line(3, 19, 15, Narration),
      Line(3, 20, 24, Speech, {17}, {{17, WideSpace}}),

      Line(4, 1, 7, Narration),
      Line(4, 2, 22, Narration, {17}),
      Line(4, 4, 17, SpeechOpening),
      Line(4, 5, 24, SpeechClosing, {17}, {{0, WideSpace}, {17, WideSpace}}),
      Line(4, 6, 13, Speech),
      Line(4, 8, 23, SpeechOpening, {12}, {{11, WideSpace}}),
      Line(4, 9, 24, SpeechGoingOn, {17}, {{0, WideSpace}, {17, WideSpace}}),
      Line(4, 10, 17, SpeechGoingOn, {}, {{0, WideSpace}}),
      Line(4, 11, 16, SpeechGoingOn, {}, {{0, WideSpace}}),
      Line(4, 12, 22, SpeechClosing, {16}, {{0, WideSpace}, {16, WideSpace}}),
      Line(4, 14, 7, Speech),
      Line(4, 15, 20, Narration, {17}),
      Line(4, 16, 13, Narration),
      Line(4, 17, 20, Narration, {17}),
      Line(4, 19, 16, Speech),

      Line(5, 1, 7, Narration, {}, EndsWith(7, FullStop)),
      Line(5, 2, 17, Narration, {}, EndsWith(17, FullStop)),
      Line(5, 3, 16, Narration, {}, EndsWith(16, FullStop)),
      Line(5, 4, 18, Narration, {}, EndsWith(18, FullStop)),  // cut by the stage's right edge
      Line(5, 5, 20, Narration, {17}, EndsWith(20, FullStop)),
      Line(5, 6, 18, Narration, {}, EndsWith(18, FullStop)),  // cut by the stage's right edge
      Line(5, 8, 5, Narration, {}, EndsWith(5, FullStop)),
      Line(5, 9, 24, Narration, {17}, EndsWith(24, FullStop)),
      Line(5, 10, 21, Narration, {17}, EndsWith(21, FullStop)),
      Line(5, 11, 17, Narration, {}, EndsWith(17, FullStop)),
      Line(5, 13, 33, Narration, {17}, EndsWith(33, FullStop)),
      Line(5, 14, 14, Narration, {}, EndsWith(14, FullStop)),
      Line(5, 16, 7, Narration, {}, EndsWith(7, Comma)),  // the sentence goes on in step 17
      Line(5, 17, 13, Narration, {}, EndsWith(13, FullStop)),
  };
  return lines;
}

bool IsFullWidth(char32_t c) {
  return (c >= U'\u3000' && c <= U'\u30FF') ||  // CJK punctuation, kana
         (c >= U'\u4E00' && c <= U'\u9FFF') ||  // ideographs
         (c >= U'\uFF01' && c <= U'\uFF60');    // full-width forms
}

bool IsNarrowPunctuation(char32_t c) {
  const bool ascii = c >= U'!' && c <= U'~' && !(c >= U'0' && c <= U'9') && !(c >= U'A' && c <= U'Z') &&
                     !(c >= U'a' && c <= U'z');
  return ascii || (c >= U'\uFF61' && c <= U'\uFF65');  // half-width 。「」、・
}

bool Holds(Mark mark, char32_t c) {
  switch (mark) {
    case Mark::WideSpace: return c == U'\u3000';
    case Mark::NarrowSpace: return c == U' ';
    case Mark::FullStop: return c == U'。';
    case Mark::Comma: return c == U'、';
    case Mark::StopOrComma: return c == U'。' || c == U'、';
    case Mark::NarrowPunctuation: return IsNarrowPunctuation(c);
  }
  return false;
}

bool IsNarrow(Mark mark) { return mark == Mark::NarrowSpace || mark == Mark::NarrowPunctuation; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Characters that must not begin a row of the grid.
bool MustNotBeginRow(char32_t c) {
  return std::u32string_view(U"、。，．」』）！？!?ーぁぃぅぇぉっゃゅょァィゥェォッャュョ").find(c) != std::u32string_view::npos;
}

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

TEST(StoryLines, EachLineFitsTheStepThatTypesIt) {
  for (const LineFacts& facts : AllLines()) {
    SCOPED_TRACE("scene " + std::to_string(facts.scene) + ", step " + std::to_string(facts.step));
    const std::u32string line = platform::DecodeUtf8(assets::StoryLine(facts.scene, facts.step));
    ASSERT_EQ(line.size(), facts.length);

    std::map<std::size_t, Mark> marks(facts.marks.begin(), facts.marks.end());
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char32_t c = line[i];
      SCOPED_TRACE("character " + std::to_string(i + 1) + ", " + Hex(c));
      ASSERT_NE(c, U'\uFFFD') << "not well-formed UTF-8";
      EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF) << "a surrogate";
      EXPECT_LE(c, 0xFFFFu) << "needs a surrogate pair";

      const auto mark = marks.find(i);
      if (mark != marks.end()) {
        EXPECT_TRUE(Holds(mark->second, c));
      }
      const bool narrow_here = mark != marks.end() && IsNarrow(mark->second);
      EXPECT_EQ(IsFullWidth(c), !narrow_here);
      if (IsSpace(c)) {
        EXPECT_TRUE(mark != marks.end()) << "a space where the layout wants none";
      }

      const int at = static_cast<int>(i);
      EXPECT_EQ(c == U'「', at == facts.opens_at);
      EXPECT_EQ(c == U'」', at == facts.closes_at);
    }

    for (std::size_t start : facts.row_starts) {
      SCOPED_TRACE("row beginning at character " + std::to_string(start + 1));
      ASSERT_LT(start, line.size());
      EXPECT_FALSE(MustNotBeginRow(line[start]));
      EXPECT_NE(line[start - 1], U'「');
    }
  }
}

TEST(StoryLines, TheConfessionNamesTheTrumpet) {
  const std::u32string line = platform::DecodeUtf8(assets::StoryLine(4, 4));
  EXPECT_NE(line.find(U"ペカロ"), std::u32string::npos);
}

// A cross-check of the table above against the totals the scenes are known by.
TEST(StoryLines, TableCoversEveryTextStepWithItsScenesTotals) {
  const std::map<int, std::size_t> expected = {{1, 116}, {2, 189}, {4, 261}, {5, 230}};
  std::map<int, std::size_t> totals;
  std::set<std::pair<int, int>> keys;
  for (const LineFacts& facts : AllLines()) {
    totals[facts.scene] += facts.length;
    keys.emplace(facts.scene, facts.step);
  }
  EXPECT_EQ(keys.size(), 64u);
  for (const auto& [scene, total] : expected) EXPECT_EQ(totals[scene], total) << "scene " << scene;
}

TEST(StoryLines, StepsThatTypeNoLineHaveNone) {
  std::set<std::pair<int, int>> text_steps;
  for (const LineFacts& facts : AllLines()) text_steps.emplace(facts.scene, facts.step);

  for (int scene = -1; scene <= 7; ++scene) {
    for (int step = -1; step <= 30; ++step) {
      if (text_steps.contains({scene, step})) continue;
      EXPECT_TRUE(assets::StoryLine(scene, step).empty()) << "scene " << scene << ", step " << step;
    }
  }
  const std::pair<int, int> far_out[] = {{INT_MIN, 2}, {INT_MAX, 2}, {0, INT_MIN}, {0, INT_MAX}};
  for (const auto& [scene, step] : far_out) {
    EXPECT_TRUE(assets::StoryLine(scene, step).empty()) << "scene " << scene << ", step " << step;
  }
}

}  // namespace
