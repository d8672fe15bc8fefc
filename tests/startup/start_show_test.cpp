/*
 * Checks StartShow on a WatchedShow given a desktop mode and a list of display modes. StartShow
 * enumerates every listed mode and keeps two: the last 640×480 mode at the desktop's depth and the
 * last mode matching the desktop. It tests the first with CDS_TEST, then sets it, and saves the
 * second for quitting. If the test is refused, the desktop mode stays and the stage is centred in
 * it. If no such mode exists, it shows a failure message, gives back the song and the desktop's
 * mode, and ends without showing the window; otherwise it lays out the window, stage and hidden
 * canvases, plays the song from the program folder, and measures the base font size.
 */
#include "player/start_show.h"

#include <gtest/gtest.h>

#include "tests/startup/watched_show.h"

namespace startup_test {
namespace {

using platform::CDS_TEST;

constexpr int kTwips = platform::kTwipsPerPixel;
const char kFailureMessage[] = "初期化に失敗しました";

struct ModeCase {
  const char* name;
  DisplayMode desktop;
  std::vector<DisplayMode> modes;
  DisplayMode stage_mode;  // the one tested and set
  DisplayMode saved_mode;  // SavedMode afterwards; all zero for none
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

// In the first case both 24-bit 640×480 modes qualify and the later, 75 Hz one wins, while the
// 16-bit mode is passed over. In the second case the 16-bit 1024×768 mode after the 75 Hz one does
// not count as the desktop's mode.
const ModeCase kModeCases[] = {
    {"LastStageModeAtDesktopDepthIsTakenWhateverItsRate",
     kDesktop,
     {kDesktop, {24, 640, 480, 60}, {24, 640, 480, 75}, {16, 640, 480, 85}},
     {24, 640, 480, 75},
     kDesktop},
    {"LastModeEqualToTheDesktopIsSavedWhateverItsRate",
     kDesktop,
     {{24, 1024, 768, 60}, kStageMode, {24, 1024, 768, 75}, {16, 1024, 768, 85}, {24, 800, 600, 60}},
     kStageMode,
     {24, 1024, 768, 75}},
    {"DesktopAlready640x480IsStillTestedAndSet", kStageMode, {kStageMode}, kStageMode, kStageMode},
    {"NoModeEqualToTheDesktopLeavesSavedModeAllZero", kDesktop, {kStageMode, {24, 800, 600, 60}}, kStageMode, {}},
};

class StartShowModes : public testing::TestWithParam<ModeCase> {};

TEST_P(StartShowModes, TestsAndSetsTheChosenModeAndSavesTheDesktopsMode) {
  const ModeCase& c = GetParam();
  WatchedShow show(c.desktop, c.modes);
  player::StartShow(show.form);

  // The chosen mode is tested first and then set with flags 0, and nothing else is asked of the
  // display.
  const std::vector<Change> expected{{CDS_TEST, c.stage_mode}, {0, c.stage_mode}};
  EXPECT_EQ(show.display.changes, expected);
  EXPECT_EQ(show.display.unsized_enumerations, 0);
  EXPECT_EQ(ModeOf(show.form.display.SavedMode), c.saved_mode);
  // ModeIndex ends at the list's length, because enumeration runs until the index one past the
  // last mode fails.
  EXPECT_EQ(show.form.display.ModeIndex, static_cast<std::int32_t>(c.modes.size()));
  EXPECT_EQ(show.form.display.DeskWidth, c.desktop.width);
  EXPECT_EQ(show.form.display.DeskHeight, c.desktop.height);
  EXPECT_EQ(show.form.display.DeskBits, c.desktop.bits);
  EXPECT_EQ(show.os.display_modes.Current(), c.stage_mode);
  EXPECT_TRUE(show.os.window.messages.empty());
  EXPECT_EQ(show.os.window.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(StartShow, StartShowModes, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartShow, At640x480TheStageInsideCoversTheScreenAndTheRestIsOutOfView) {
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  player::StartShow(show.form);
  const player::MainForm& form = show.form;

  // The screen is 640×480 pixels expressed in twips, the unit of every control rectangle here.
  const platform::ControlRect screen{0, 0, 640 * kTwips, 480 * kTwips};
  ASSERT_TRUE(show.os.window.shown_at.has_value());
  EXPECT_EQ(show.os.window.shown_at->Width, screen.Width);
  EXPECT_EQ(show.os.window.shown_at->Height, screen.Height);
  EXPECT_EQ(form.frame.Left, 0);
  EXPECT_EQ(form.frame.Top, 0);
  EXPECT_EQ(form.frame.Width, screen.Width);
  EXPECT_EQ(form.frame.Height, screen.Height);
  // The stage is moved up and left by 30 twips so that its inside, not its edge, starts at the
  // screen's corner.
  EXPECT_EQ(form.picMAIN.rect.Left, -30);
  EXPECT_EQ(form.picMAIN.rect.Top, -30);
  // Each work canvas sits exactly its own size above and to the left of the window, wholly out of
  // view.
  for (const platform::Canvas& canvas : form.picWORK) {
    EXPECT_EQ(canvas.rect.Left, -canvas.width() * kTwips);
    EXPECT_EQ(canvas.rect.Top, -canvas.height() * kTwips);
  }
  // The label keeps the last size it was measured at, and lies just off the
  // window's top-left corner.
  EXPECT_GT(form.lblTest.rect.Width, 0);
  EXPECT_EQ(form.lblTest.rect.Left, -form.lblTest.rect.Width);
  EXPECT_EQ(form.lblTest.rect.Top, -form.lblTest.rect.Height);
}

class RefusedTest : public testing::TestWithParam<std::int32_t> {};

TEST_P(RefusedTest, LeavesTheDesktopModeAndCentresTheStageInIt) {
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  // Any answer other than 0 to the CDS_TEST request counts as a refusal.
  show.display.test_answer = GetParam();
  player::StartShow(show.form);

  const std::vector<Change> expected{{CDS_TEST, kStageMode}};
  EXPECT_EQ(show.display.changes, expected);
  EXPECT_EQ(show.os.display_modes.Current(), kDesktop);
  EXPECT_TRUE(show.os.window.messages.empty());
  ASSERT_TRUE(show.os.window.shown_at.has_value());
  EXPECT_EQ(show.os.window.shown_at->Width, 1024 * kTwips);
  EXPECT_EQ(show.os.window.shown_at->Height, 768 * kTwips);
  // The stage's outer size of 644×484 pixels is centred in the 1024×768 desktop. That puts it
  // (1024 - 644) / 2 = 190 pixels across and (768 - 484) / 2 = 142 pixels down, converted to
  // twips.
  EXPECT_EQ(show.form.picMAIN.rect.Left, (1024 - 644) / 2 * kTwips);
  EXPECT_EQ(show.form.picMAIN.rect.Top, (768 - 484) / 2 * kTwips);
  // The song still starts from position 0.
  EXPECT_EQ(show.os.media.commands.back(), "play x from 0");
}

INSTANTIATE_TEST_SUITE_P(StartShow, RefusedTest,
                         testing::Values(platform::DISP_CHANGE_RESTART, platform::DISP_CHANGE_FAILED,
                                         platform::DISP_CHANGE_BADMODE));

TEST(StartShow, WithNo640x480AtTheDesktopsDepthItSaysSoAndQuitsUnshown) {
  // The only 640×480 modes are at 16 and 32 bits, neither of them the desktop's depth. The listed
  // desktop mode is still saved and restored.
  WatchedShow show(kDesktop, {{16, 640, 480, 60}, kDesktop, {32, 640, 480, 60}});
  // StartShow would overwrite this value if it got as far as measuring the font.
  show.form.show.BaseFontSize = 7;
  player::StartShow(show.form);

  EXPECT_EQ(show.os.window.messages, std::vector<std::string>{kFailureMessage});
  const std::vector<Change> expected{{0, kDesktop}};
  EXPECT_EQ(show.display.changes, expected);
  EXPECT_EQ(show.os.media.commands, (std::vector<std::string>{"stop x", "close x"}));
  EXPECT_EQ(show.os.window.ends, 1);
  EXPECT_FALSE(show.os.window.shown_at.has_value());
  EXPECT_EQ(show.form.show.BaseFontSize, 7) << "nothing after the failure runs";
}

struct FolderCase {
  const char* folder;
  const char* app_dir;
  const char* open_command;
  friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.folder; }
};

class ProgramFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolder, AppDirEndsInOneSeparatorAndTheSongIsOpenedFromIt) {
  const FolderCase& c = GetParam();
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  show.os.window.program_folder = c.folder;
  // Fills the show state with nonzero values and an empty string, so the test can see StartShow
  // reset the counters and fill AppDir.
  show.form.show = {3, 4, 5, 6, 0, ""};
  player::StartShow(show.form);

  EXPECT_EQ(show.form.show.AppDir, c.app_dir);
  // The song is stopped and closed before it is opened, and its path is quoted so that folders
  // with spaces work.
  const std::vector<std::string> expected{"stop x", "close x", c.open_command, "play x from 0"};
  EXPECT_EQ(show.os.media.commands, expected);
  EXPECT_EQ(show.form.show.MusicPos, 0);
  EXPECT_EQ(show.form.show.SceneNo, 0);
  EXPECT_EQ(show.form.show.StepNo, 0);
  EXPECT_EQ(show.form.show.Tick, 0);
}

// A separator is added only when the folder lacks one, so "/" and "/opt/my show/" keep a single
// one.
INSTANTIATE_TEST_SUITE_P(StartShow, ProgramFolder,
                         testing::Values(FolderCase{"/opt/show", "/opt/show/",
                                                    "open \"/opt/show/Bgm.Mid\" type sequencer alias x"},
                                         FolderCase{"/", "/", "open \"/Bgm.Mid\" type sequencer alias x"},
                                         FolderCase{"/opt/my show/", "/opt/my show/",
                                                    "open \"/opt/my show/Bgm.Mid\" type sequencer alias x"}));

TEST(StartShow, BaseFontSizeIsTheLargestAtWhichあFitsIn34Pixels) {
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  player::StartShow(show.form);
  // The stage's full-width face at 96 pixels per inch: 25 points is 33 pixels
  // wide, 26 points 35.
  EXPECT_EQ(show.form.show.BaseFontSize, 25);
  // The label ends at size 99, so the search measures sizes up to 99 rather than stopping at the
  // first one that does not fit.
  EXPECT_EQ(show.form.lblTest.FontSize(), 99);
}

// A face whose every character is 35 pixels wide, whatever its size.
class WideTypeface final : public platform::Typeface {
 public:
  // Gives the same glyph for every character and size.
  const platform::Glyph& GlyphAt(char32_t, double) override { return glyph_; }
  int LineHeight(double) override { return 40; }

 private:
  platform::Glyph glyph_{0, 0, 0, 0, 35, {}};
};

TEST(StartShow, BaseFontSizeIsZeroWhenあIsTooWideEvenAtOnePoint) {
  WatchedShow show(kDesktop, {kDesktop, kStageMode});
  WideTypeface wide;
  show.form.lblTest.AttachTypeface(&wide);
  player::StartShow(show.form);
  // 35 pixels is over the 34-pixel limit even at one point, so no size fits and the base size is
  // 0.
  EXPECT_EQ(show.form.show.BaseFontSize, 0);
}

}  // namespace
}  // namespace startup_test
