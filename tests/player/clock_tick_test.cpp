// The timer's handler: the song position read from the reply, and the scene
// dispatch.
#include "player/clock_tick.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/form_fixture.h"

namespace {

using testing_support::FormFixture;

// Every scene script called: its number and the MusicPos it saw.
std::vector<std::pair<int, std::int32_t>> scene_calls;

// Records its own index together with the MusicPos it sees. A test can then check which scene ran
// and that the position was stored before the call.
template <int N>
void RecordScene(player::MainForm& form) {
  scene_calls.emplace_back(N, form.show.MusicPos);
}

// Six entries, one for each SceneNo from 0 to 5.
constexpr player::SceneTable kRecordingScenes = {RecordScene<0>, RecordScene<1>, RecordScene<2>,
                                                 RecordScene<3>, RecordScene<4>, RecordScene<5>};

class ClockTickTest : public testing::Test {
 protected:
  // scene_calls is global, so each test starts with it cleared.
  ClockTickTest() { scene_calls.clear(); }
  FormFixture fixture{kRecordingScenes};
};

TEST_F(ClockTickTest, AsksForThePositionWithAFullReplyBuffer) {
  // Media stub that records its arguments and fails without writing. seen_window starts non-null,
  // so a null in it proves the handler passed null. Reading the full reply length shows the buffer
  // the handler gave was 256 spaces.
  struct : platform::MediaControl {
    platform::MCIERROR mciSendStringA(const char* command, char* reply, std::uint32_t length, void* window) override {
      seen = command;
      seen_length = length;
      seen_window = window;
      seen_reply = std::string(reply, length);
      return 1;  // fails, writing nothing
    }
    std::string seen, seen_reply;
    std::uint32_t seen_length = 0;
    void* seen_window = &seen;
  } failing_media;
  platform::HeadlessPlatform& os = fixture.os;
  // Shares every part of the fixture's platform except the media, which is the failing stub.
  platform::Platform with_failing_media{os.display, failing_media, os.sound,    os.ticks,
                                        os.window,  *os.typeface,  os.presenter};
  player::MainForm form(with_failing_media, testing_support::PlainPictures(), kRecordingScenes);
  form.show.MusicPos = 99;

  player::ClockTick(form);

  EXPECT_EQ(failing_media.seen, "status x position");
  EXPECT_EQ(failing_media.seen_length, 256u);
  EXPECT_EQ(failing_media.seen_window, nullptr);
  EXPECT_EQ(failing_media.seen_reply, std::string(256, ' '));
  EXPECT_EQ(form.show.MusicPos, 0) << "a failed request reads as 0";
  EXPECT_EQ(scene_calls, (std::vector<std::pair<int, std::int32_t>>{{0, 0}}));
}

TEST_F(ClockTickTest, ReadsTheNumberBeforeTheFirstNul) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::string reply;  // written as it stands, then a NUL where it fits
    std::int32_t music_pos;
  } cases[] = {
      {"250", 250},
      {"", 0},
      {std::string(250, ' ') + "123456", 123456},  // 256 characters, no NUL: read whole
      {std::string("250\0"
                   "999",
                   7),
       250},
      {"12.5", 12},
      {"13.5", 14},
      {"0.5", 0},
      {"1.5", 2},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.5000000001", 3},
      {"12.4999999999999999999", 12},
      {" \t 1934", 1934},
      {"+7", 7},
      {".75", 1},
      {"5.", 5},
      {"1e3", 1000},
      {"1.25E+2", 125},
      {"15e-1", 2},
      {"25e-1", 2},
      {"1e", 1},
      {"3e+", 3},
      {"4.5.6", 4},
      {"77abc", 77},
      {"12 34", 12},
      {"abc", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {"e5", 0},
      {"2147483647", kMax},
      {"2147483647.5", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483648.5", kMin},
      {"-2147483649", kMin},
      {"1e100", kMax},
      {"-99999999999999999999999", kMin},
      {"1e-400", 0},
      {"0.000e999999999999999999", 0},
      {std::string(256, '9'), kMax},
  };
  // Each reply drives one tick. Parsing stops at the first NUL and skips leading whitespace. Exact
  // halves round to even (12.5→12, 13.5→14, -2.5→-2, 25e-1→2); other fractions round to nearest
  // (.75→1). An incomplete exponent is ignored (3e+→3), and reading stops at the first invalid
  // character. Text with no number reads as 0, and results clamp to the int32 limits.
  for (const auto& c : cases) {
    SCOPED_TRACE("reply \"" + c.reply + "\"");
    fixture.os.media.position = c.reply;
    player::ClockTick(fixture.form);
    EXPECT_EQ(fixture.form.show.MusicPos, c.music_pos);
  }
}

TEST_F(ClockTickTest, CallsTheSceneThatSceneNoNamesAfterStoringThePosition) {
  fixture.os.media.position = "60";
  // Each SceneNo from 0 to 5 runs its own scene once, and the scene sees 60 already stored.
  for (int scene = 0; scene < 6; ++scene) {
    fixture.form.show.SceneNo = static_cast<std::uint8_t>(scene);
    player::ClockTick(fixture.form);
  }
  EXPECT_EQ(scene_calls,
            (std::vector<std::pair<int, std::int32_t>>{{0, 60}, {1, 60}, {2, 60}, {3, 60}, {4, 60}, {5, 60}}));
}

TEST_F(ClockTickTest, SceneNoSixAndAboveCallsNothingButStillReadsThePosition) {
  // Values past the table run no scene, yet the position is still stored and SceneNo is left
  // unchanged.
  for (const std::uint8_t scene : {6, 7, 255}) {
    SCOPED_TRACE(static_cast<int>(scene));
    fixture.form.show.SceneNo = scene;
    fixture.os.media.position = std::to_string(scene * 10);
    player::ClockTick(fixture.form);
    EXPECT_EQ(fixture.form.show.MusicPos, scene * 10);
  }
  EXPECT_TRUE(scene_calls.empty());
  EXPECT_EQ(fixture.form.show.SceneNo, 255);
}

}  // namespace
