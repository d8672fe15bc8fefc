// The command language of the song device, over a sequencer without sound.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/audio/media_errors.h"
#include "platform/audio/sequencer_commands.h"
#include "platform/headless/headless_sequencer.h"

namespace {

using namespace platform::audio;
using platform::HeadlessSequencer;

// The raw string keeps the quotes around the path, which the open command requires; a path without
// quotes is refused as malformed.
constexpr const char* kOpenSong = R"(open "/show/Bgm.Mid" type sequencer alias x)";

// Runs the command parser over a headless sequencer whose record counts each open, play, stop and
// close, so a test can check both the error code and whether anything reached the sequencer.
class MediaCommandsTest : public testing::Test {
 protected:
  // Only these two paths can be opened, and any other path fails with kCannotOpenFile. The number
  // beside each path is the highest position play accepts for it: 2000 is accepted and 2001
  // refused for the first, and 10 accepted and 11 refused for the second.
  MediaCommandsTest() { sequencer.songs = {{"/show/Bgm.Mid", 2000}, {"/show/with space/Bgm.Mid", 10}}; }

  // Sends a command with no reply buffer, for commands whose reply is not examined.
  platform::MCIERROR Send(const std::string& command) {
    return media.mciSendStringA(command.c_str(), nullptr, 0, nullptr);
  }

  // The reply to a position request, with the buffer's unused bytes shown.
  std::string Status(const std::string& command = "status x position", platform::MCIERROR expected = 0) {
    char reply[256];
    // Filling the buffer with '#' shows which bytes the command wrote; a refused command must
    // leave all eight returned bytes as '#'.
    std::memset(reply, '#', sizeof reply);
    EXPECT_EQ(media.mciSendStringA(command.c_str(), reply, sizeof reply, nullptr), expected);
    // Only the first eight bytes are returned, so a reply of "0" shows as "0", its terminator, and
    // six untouched '#'.
    return std::string(reply, 8);
  }

  HeadlessSequencer sequencer;
  // Declared after sequencer, so the sequencer is built before media is given a reference to it.
  SequencerCommands media{sequencer};
};

TEST_F(MediaCommandsTest, RunsTheShowsCommandsInOrder) {
  EXPECT_EQ(Send(kOpenSong), 0u);
  EXPECT_EQ(sequencer.record.opened, 1);
  EXPECT_EQ(sequencer.record.path, "/show/Bgm.Mid");
  // A freshly opened song reports position 0, before any play.
  EXPECT_EQ(Status(), std::string("0\0######", 8));

  EXPECT_EQ(Send("play x from 0"), 0u);
  EXPECT_EQ(sequencer.record.plays, std::vector<std::uint32_t>{0});
  // Sets the position the sequencer reports directly, so the test sees exactly how status formats
  // it: decimal digits and a terminator.
  sequencer.record.position = 1934;
  EXPECT_EQ(Status(), std::string("1934\0###", 8));

  EXPECT_EQ(Send("stop x"), 0u);
  EXPECT_EQ(sequencer.record.stops, 1);
  EXPECT_EQ(Send("close x"), 0u);
  EXPECT_EQ(sequencer.record.closed, 1);
}

TEST_F(MediaCommandsTest, ReadsPathsAndSpacingAsWritten) {
  // Tabs, doubled spaces and leading or trailing blanks are skipped, but the quoted path keeps its
  // inner space, and the alias can be any bare word.
  EXPECT_EQ(Send("  open\t\"/show/with space/Bgm.Mid\"  type sequencer\talias song  "), 0u);
  EXPECT_EQ(sequencer.record.path, "/show/with space/Bgm.Mid");
  EXPECT_EQ(Send("play song from 10"), 0u);
  // 11 is one past the limit of 10 given for this path, so only the play from 10 is recorded.
  EXPECT_EQ(Send("play song from 11"), kPositionOutOfRange);
  EXPECT_EQ(sequencer.record.plays, std::vector<std::uint32_t>{10});
  // The device was opened under the alias song, so x names nothing.
  EXPECT_EQ(Send("stop x"), kUnknownAlias);
  EXPECT_EQ(Send("close song"), 0u);
}

TEST_F(MediaCommandsTest, WithoutADeviceEveryCommandFailsWithoutEffect) {
  // Before anything is opened, and again after close.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(Send("stop x"), kUnknownAlias);
    EXPECT_EQ(Send("close x"), kUnknownAlias);
    EXPECT_EQ(Send("play x from 0"), kUnknownAlias);
    EXPECT_EQ(Status("status x position", kUnknownAlias), "########");
    // In round 1 the counts stay at the 1 left by round 0's cycle, which proves the refused
    // commands added nothing.
    EXPECT_EQ(sequencer.record.plays.size(), static_cast<std::size_t>(round));
    EXPECT_EQ(sequencer.record.stops, round);
    EXPECT_EQ(sequencer.record.closed, round);
    if (round == 0) {
      ASSERT_EQ(Send(kOpenSong), 0u);
      ASSERT_EQ(Send("play x from 0"), 0u);
      ASSERT_EQ(Send("stop x"), 0u);
      ASSERT_EQ(Send("close x"), 0u);
    }
  }
}

// Covers refusals of several kinds: unknown or wrongly cased keywords, missing or extra words,
// positions that are not plain unsigned decimals, positions beyond the song, unknown aliases, and
// a second open of an alias already in use.
TEST_F(MediaCommandsTest, RefusesMalformedCommandsWithoutEffect) {
  ASSERT_EQ(Send(kOpenSong), 0u);
  const struct {
    const char* command;
    platform::MCIERROR error;
  } cases[] = {
      {"", kUnrecognizedCommand},
      {"   ", kUnrecognizedCommand},
      {"pause x", kUnrecognizedCommand},
      {"PLAY x from 0", kUnrecognizedCommand},
      {"\"play\" x from 0", kUnrecognizedCommand},
      {"play x", kMalformedCommand},
      {"play x from", kMalformedCommand},
      {"play x from 0 to 5", kMalformedCommand},
      {"play x to 0", kMalformedCommand},
      {"play x from -1", kMalformedCommand},
      {"play x from +1", kMalformedCommand},
      {"play x from 1.5", kMalformedCommand},
      {"play x from 99999999999", kPositionOutOfRange},
      {"play x from 2001", kPositionOutOfRange},
      {"play \"x\" from 0", kMalformedCommand},
      {"status x", kMalformedCommand},
      {"status x length", kMalformedCommand},
      {"status x position now", kMalformedCommand},
      {"stop", kMalformedCommand},
      {"stop x x", kMalformedCommand},
      {"close", kMalformedCommand},
      {"stop x\"", kMalformedCommand},
      {"close y", kUnknownAlias},
      {"status y position", kUnknownAlias},
      {"open \"/show/Bgm.Mid\" type sequencer alias x", kDeviceAlreadyOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Each case goes through Status so that any write into the reply buffer by a refused command
    // would show.
    EXPECT_EQ(Status(c.command, c.error), "########");
  }
  EXPECT_EQ(sequencer.record.opened, 1);
  EXPECT_TRUE(sequencer.record.plays.empty());
  EXPECT_EQ(sequencer.record.stops, 0);
  EXPECT_EQ(sequencer.record.closed, 0);
  // A null command string is refused the same way as an empty one.
  EXPECT_EQ(media.mciSendStringA(nullptr, nullptr, 0, nullptr), kUnrecognizedCommand);
}

// None of these opens anything, so the later status finds no alias x.
TEST_F(MediaCommandsTest, RefusesBadOpenCommands) {
  const struct {
    const char* command;
    platform::MCIERROR error;
  } cases[] = {
      {"open /show/Bgm.Mid type sequencer alias x", kMalformedCommand},
      {"open \"/show/Bgm.Mid type sequencer alias x", kMalformedCommand},
      {"open \"/show/Bg\"m.Mid\" type sequencer alias x", kMalformedCommand},
      {"open \"/show/Bgm.Mid\"\" type sequencer alias x", kMalformedCommand},
      {"open \"/show/\" \"Bgm.Mid\" type sequencer alias x", kMalformedCommand},
      {"open \"/show/Bgm.Mid\"type sequencer alias x", kMalformedCommand},
      {"open \"/show/Bgm.Mid\" type sequencer", kMalformedCommand},
      {"open \"/show/Bgm.Mid\" type sequencer alias", kMalformedCommand},
      {"open \"/show/Bgm.Mid\" alias x type sequencer", kMalformedCommand},
      {"open \"/show/Bgm.Mid\" type sequencer alias \"x\"", kMalformedCommand},
      {"open \"/show/Bgm.Mid\" type sequencer alias x wait", kMalformedCommand},
      {"open \"/show/Bgm.Mid\" type waveaudio alias x", kUnsupportedDeviceType},
      {"open \"/show/Missing.Mid\" type sequencer alias x", kCannotOpenFile},
      {"open \"\" type sequencer alias x", kCannotOpenFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(Send(c.command), c.error);
  }
  EXPECT_EQ(sequencer.record.opened, 0);
  EXPECT_EQ(Send("status x position"), kUnknownAlias);
}

TEST_F(MediaCommandsTest, RefusesAReplyBufferTooShortForThePosition) {
  ASSERT_EQ(Send(kOpenSong), 0u);
  sequencer.record.position = 1934;
  char reply[5] = {'#', '#', '#', '#', '#'};
  // "1934" needs five bytes with its terminator, so a size of 4 is refused and the buffer is left
  // as it was.
  EXPECT_EQ(media.mciSendStringA("status x position", reply, 4, nullptr), kReplyTooSmall);
  EXPECT_EQ(std::string(reply, 5), "#####");
  // A null buffer is refused even though the stated size would have been large enough.
  EXPECT_EQ(media.mciSendStringA("status x position", nullptr, 256, nullptr), kReplyTooSmall);
  EXPECT_EQ(media.mciSendStringA("status x position", reply, 5, nullptr), 0u);
  EXPECT_STREQ(reply, "1934");
}

}  // namespace
