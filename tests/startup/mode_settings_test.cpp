/*
 * Checks ModeSettings, which answers EnumDisplaySettingsA, ChangeDisplaySettingsA, GetDC,
 * GetDeviceCaps and ReleaseDC from a HeadlessDisplay's list of modes. Every test starts the
 * display with a 24-bit 1024×768 desktop mode and one 24-bit 640×480 mode. Change requests come
 * from a table of cases giving the asked mode, the flags, whether the display takes the change,
 * the expected answer and the changes the display should have seen; std::nullopt there means a
 * return to the desktop's own mode. Device caps then report whichever mode a change has left in
 * force.
 */
#include "platform/mode_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/headless_display.h"

namespace {

using platform::DEVMODE;
using platform::DisplayMode;

constexpr DisplayMode kDesktop{24, 1024, 768, 60};
constexpr DisplayMode kSmall{24, 640, 480, 75};

// Builds the request a caller would pass: dmSize is the structure's size, the four mode fields are
// copied in, and everything else is zero.
DEVMODE Record(const DisplayMode& mode) {
  DEVMODE record{};
  record.dmSize = sizeof(DEVMODE);
  record.dmBitsPerPel = static_cast<std::uint32_t>(mode.bits);
  record.dmPelsWidth = static_cast<std::uint32_t>(mode.width);
  record.dmPelsHeight = static_cast<std::uint32_t>(mode.height);
  record.dmDisplayFrequency = static_cast<std::uint32_t>(mode.refresh);
  return record;
}

struct ModeSettingsTest : testing::Test {
  // Order matters here: enumeration index 0 is kDesktop and index 1 is kSmall.
  ModeSettingsTest() { display.modes = {kDesktop, kSmall}; }
  platform::HeadlessDisplay display;
  platform::ModeSettings settings{display};
};

TEST_F(ModeSettingsTest, EnumerationFillsEachListedModeAndStopsPastTheLast) {
  DEVMODE record;
  // The record starts full of a nonzero byte pattern with odd header values, so the checks below
  // show which fields enumeration writes, which it keeps and which it clears.
  std::memset(&record, 0x5A, sizeof record);
  record.dmSize = 123;
  record.dmDriverExtra = 4;

  ASSERT_EQ(settings.EnumDisplaySettingsA(nullptr, 1, &record), 1);
  EXPECT_EQ(record.dmBitsPerPel, 24u);
  EXPECT_EQ(record.dmPelsWidth, 640u);
  EXPECT_EQ(record.dmPelsHeight, 480u);
  EXPECT_EQ(record.dmDisplayFrequency, 75u);
  EXPECT_EQ(record.dmSize, 123) << "the caller's record size stays";
  EXPECT_EQ(record.dmDriverExtra, 4);
  EXPECT_EQ(record.dmDeviceName[0], '\0') << "no stale bytes are left";

  // Index 2 is one past the two listed modes. The largest index and a null record also get 0.
  EXPECT_EQ(settings.EnumDisplaySettingsA(nullptr, 2, &record), 0);
  EXPECT_EQ(settings.EnumDisplaySettingsA(nullptr, 0xFFFFFFFF, &record), 0);
  EXPECT_EQ(settings.EnumDisplaySettingsA(nullptr, 0, nullptr), 0);
}

struct ChangeCase {
  const char* name;
  DisplayMode asked;
  std::uint32_t flags;
  bool display_takes_changes;
  std::int32_t result;
  std::vector<std::optional<DisplayMode>> changes;  // as the display sees them
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class Changes : public ModeSettingsTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(Changes, AnswerAndChangeAsTheModeAndFlagsSay) {
  const ChangeCase& c = GetParam();
  // A display that does not take a change still records the attempt, and the call then answers
  // failure.
  display.takes_changes = c.display_takes_changes;
  const DEVMODE record = Record(c.asked);
  EXPECT_EQ(settings.ChangeDisplaySettingsA(&record, c.flags), c.result);
  EXPECT_EQ(display.changes, c.changes);
}

// CDS_TEST only checks the mode and never changes the display. A refresh rate of 0 matches a
// listed mode at any rate, while width, height and depth must all match. An all-zero request asks
// for the desktop's own mode. Flags other than 0 and CDS_TEST are refused.
const ChangeCase kChangeCases[] = {
    {"TestOfAListedModeChangesNothing", kSmall, platform::CDS_TEST, true, 0, {}},
    {"TestIgnoresAMissingRefreshRate", {24, 640, 480, 0}, platform::CDS_TEST, true, 0, {}},
    {"TestOfAnUnlistedModeFails", {24, 640, 480, 60}, platform::CDS_TEST, true, platform::DISP_CHANGE_BADMODE, {}},
    {"TestAtAnotherDepthFails", {32, 640, 480, 75}, platform::CDS_TEST, true, platform::DISP_CHANGE_BADMODE, {}},
    {"SetTakesTheListedMode", kSmall, 0, true, 0, {kSmall}},
    {"SetWithoutRateTakesTheListedOne", {24, 640, 480, 0}, 0, true, 0, {kSmall}},
    {"SetOfAnUnlistedModeChangesNothing", {24, 800, 600, 60}, 0, true, platform::DISP_CHANGE_BADMODE, {}},
    {"SetTheDisplayDidNotTakeIsReadBackAsFailed", kSmall, 0, false, platform::DISP_CHANGE_FAILED, {kSmall}},
    {"AllZeroSetGivesTheDesktopItsModeBack", {}, 0, true, 0, {std::nullopt}},
    {"AllZeroTestChangesNothing", {}, platform::CDS_TEST, true, 0, {}},
    {"OtherFlagsAreRefused", kSmall, 1, true, platform::DISP_CHANGE_BADFLAGS, {}},
};

INSTANTIATE_TEST_SUITE_P(ModeSettings, Changes, testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModeSettingsTest, NullRecordIsTheAllZeroOne) {
  // A null record acts as the all-zero one: the answer is 0 and the display returns to the
  // desktop's mode.
  EXPECT_EQ(settings.ChangeDisplaySettingsA(nullptr, 0), 0);
  EXPECT_EQ(display.changes, (std::vector<std::optional<DisplayMode>>{std::nullopt}));
}

TEST_F(ModeSettingsTest, DeviceCapsReadTheModeInForce) {
  // GetDeviceCaps answers only for the screen context from GetDC(nullptr). Any other handle, or an
  // unknown index, gives 0.
  platform::ScreenDC* screen = settings.GetDC(nullptr);
  EXPECT_EQ(settings.GetDeviceCaps(screen, platform::BITSPIXEL), 24);
  EXPECT_EQ(settings.GetDeviceCaps(screen, platform::HORZRES), 1024);
  EXPECT_EQ(settings.GetDeviceCaps(screen, platform::VERTRES), 768);

  const DEVMODE small = Record(kSmall);
  // After a set, the same context reports the new width and height.
  settings.ChangeDisplaySettingsA(&small, 0);
  EXPECT_EQ(settings.GetDeviceCaps(screen, platform::HORZRES), 640);
  EXPECT_EQ(settings.GetDeviceCaps(screen, platform::VERTRES), 480);
  EXPECT_EQ(settings.GetDeviceCaps(screen, 0), 0) << "an index it does not know";
  EXPECT_EQ(settings.ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(settings.GetDeviceCaps(nullptr, platform::HORZRES), 0) << "not the screen's context";
}

}  // namespace
