/*
 * Checks how the show ends. Key code 27 on key-up and QuitShow both send the song's stop and close
 * commands, hand the display back the mode saved at start-up, and end the window. Each test first
 * runs StartShow on a WatchedShow built from a desktop mode and a list of modes. It then compares
 * the media commands, display changes and window ends recorded afterwards.
 */
#include <gtest/gtest.h>

#include "player/start_show.h"
#include "tests/startup/watched_show.h"

namespace startup_test {
namespace {

const std::vector<std::string> kSongGivenBack{"stop x", "close x"};

// Expects at least two commands.
std::vector<std::string> LastTwo(const std::vector<std::string>& commands) {
  return {commands.end() - 2, commands.end()};
}

struct KeyCase {
  std::int16_t key_code;
  std::int16_t shift;
  bool ends;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key_code << " with " << c.shift; }
};

class OnKeyUp : public testing::TestWithParam<KeyCase> {};

TEST_P(OnKeyUp, OnlyEscapeEndsTheShowWhateverTheModifiers) {
  const KeyCase& c = GetParam();
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  player::StartShow(show.form);
  // Commands are counted from here, so only those the key adds are compared: two for a key that
  // ends the show, none otherwise.
  const std::size_t commands_before = show.os.media.commands.size();

  player::OnKeyUp(show.form, c.key_code, c.shift);

  EXPECT_EQ(show.os.window.ends, c.ends ? 1 : 0);
  EXPECT_EQ(show.os.media.commands.size(), commands_before + (c.ends ? 2 : 0));
  EXPECT_EQ(show.os.display_modes.Current(), c.ends ? kDesktop : kStageMode);
}

// Code 27 ends the show under any modifier bits. 27 + 256, -27 and 0x1B00 do not, so the whole
// code is compared, not one byte of it.
INSTANTIATE_TEST_SUITE_P(QuitShow, OnKeyUp,
                         testing::Values(KeyCase{27, 0, true}, KeyCase{27, 1, true}, KeyCase{27, 7, true},
                                         KeyCase{13, 0, false}, KeyCase{32, 0, false}, KeyCase{0, 0, false},
                                         KeyCase{27 + 256, 0, false}, KeyCase{-27, 0, false},
                                         KeyCase{0x1B00, 0, false}));

TEST(QuitShow, GivesBackTheSongAndTheDesktopsModeAndEnds) {
  WatchedShow show(kDesktop, {kDesktop, kStageMode, {24, 1024, 768, 75}});
  player::StartShow(show.form);
  // Cleared so that only the change made by quitting is compared.
  show.display.changes.clear();

  player::QuitShow(show.form);

  EXPECT_EQ(LastTwo(show.os.media.commands), kSongGivenBack);
  // The saved mode is the last listed mode equal to the desktop's size and depth, here the 75 Hz
  // one, and quitting sets it with flags 0.
  EXPECT_EQ(show.display.changes, (std::vector<Change>{{0, {24, 1024, 768, 75}}}));
  EXPECT_EQ(show.os.display_modes.Current(), (DisplayMode{24, 1024, 768, 75}));
  EXPECT_EQ(show.os.window.ends, 1);
}

TEST(QuitShow, HandsSavedModeBackEvenWhenTheModeWasNeverChanged) {
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  // The stage mode's test is refused, so the display stays in the desktop mode; quitting still
  // sets the saved mode.
  show.display.test_answer = platform::DISP_CHANGE_RESTART;
  player::StartShow(show.form);
  show.display.changes.clear();

  player::OnKeyUp(show.form, 27, 0);

  EXPECT_EQ(show.display.changes, (std::vector<Change>{{0, kDesktop}}));
  EXPECT_EQ(show.os.window.ends, 1);
}

TEST(QuitShow, WithNoSavedModeTheAllZeroRecordGivesTheDesktopItsModeBack) {
  // No listed mode equals the desktop, so nothing is saved and quitting passes an all-zero record.
  WatchedShow show(kDesktop, {kStageMode});
  player::StartShow(show.form);
  ASSERT_EQ(show.os.display_modes.Current(), kStageMode);

  player::QuitShow(show.form);

  EXPECT_EQ(show.display.changes.back(), (Change{0, {}}));
  EXPECT_EQ(show.os.display_modes.changes.back(), std::nullopt) << "the desktop's own mode is asked for";
  EXPECT_EQ(show.os.display_modes.Current(), kDesktop);
}

}  // namespace
}  // namespace startup_test
