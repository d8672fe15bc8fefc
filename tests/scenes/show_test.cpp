// The whole show on the headless platform, driven by the timer's handler from
// song position 0 to its end; the final wait; and the story's lines against
// the steps that type them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/story_lines.h"
#include "player/clock_tick.h"
#include "scenes/line_characters.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "tests/scenes/coded_pictures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pixel_rule.h"

namespace {

using platform::Colour;
using platform::kBlack;

// Each step's line fills exactly its items: no item prints nothing, and no
// character is left out.
TEST(StoryLinesTest, EveryTextStepHasALineOfItsCount) {
  int text_steps = 0;
  for (const scenes::Scene* scene :
       {&scenes::kScene0, &scenes::kScene1, &scenes::kScene2, &scenes::kScene3, &scenes::kScene4, &scenes::kScene5}) {
    for (std::size_t i = 0; i < scene->steps.size(); ++i) {
      if (!scene->steps[i].text) continue;
      ++text_steps;
      const int step_no = static_cast<int>(i) + 1;
      const std::string_view line = assets::StoryLine(scene->number, step_no);
      EXPECT_EQ(scenes::CharacterCount(line), scene->steps[i].count)
          << "scene " << scene->number << ", step " << step_no << ": " << line;
    }
  }
  EXPECT_EQ(text_steps, 64);
}

class WholeShowTest : public testing::Test {
 protected:
  WholeShowTest() { fixture.form.show.AppDir = "/opt/show/"; }

  // One timer event at song position `music_pos`.
  void Event(std::int32_t music_pos) {
    fixture.os.media.position = std::to_string(music_pos);
    player::ClockTick(fixture.form);
  }
  // Events at every `stride` positions up to `last`, then at `last` until the
  // final curtain is down; each event 7 ms after the one before. Notes each
  // change of scene and the position at which it came.
  void PlayToTheFinalWait(int stride, std::int32_t last) {
    std::int32_t music_pos = 0;
    while (!(show().SceneNo == 5 && show().StepNo == 19)) {
      ASSERT_LT(events++, 10000) << "the show is stuck at scene " << int{show().SceneNo} << ", step "
                                 << int{show().StepNo};
      const std::uint8_t scene = show().SceneNo;
      fixture.os.ticks.now += 7;
      Event(music_pos);
      if (show().SceneNo != scene) hand_overs.emplace_back(music_pos, show().SceneNo);
      if (const auto check = checkpoints.find(music_pos); check != checkpoints.end() && stride == 1) {
        EXPECT_TRUE(testing_support::PixelsFollow(fixture.form.picMAIN, check->second)) << "at " << music_pos;
      }
      music_pos = std::min(music_pos + stride, last);
    }
  }
  player::ShowState& show() { return fixture.form.show; }

  testing_support::FormFixture fixture{scenes::kSceneTable, testing_support::CodedPictures()};
  int events = 0;
  std::vector<std::pair<std::int32_t, int>> hand_overs;
  // What the stage shows at some positions where no text is on it.
  std::map<std::int32_t, std::function<Colour(int, int)>> checkpoints = {
      {46, [](int, int) { return platform::kWhite; }},
      {200, [](int, int) { return kBlack; }},
      {268, [](int, int) { return kBlack; }},
      {356, [](int, int) { return kBlack; }},
      {444, [](int, int) { return kBlack; }},
      {643, [](int x, int y) { return x < 300 && y >= 132 ? testing_support::Coded(x, y - 130) : kBlack; }},
      {711, [](int, int) { return kBlack; }},
  };
};

// Every item of every step refreshes the stage once, and so does each
// scene's set-up step: 1477 items and 6 set-ups.
constexpr int kRefreshes = 1483;

TEST_F(WholeShowTest, PlaysEveryStepInTimeAndEndsThreeSecondsAfterTheFinalCurtain) {
  PlayToTheFinalWait(1, 1943);

  EXPECT_EQ(hand_overs, (std::vector<std::pair<std::int32_t, int>>{
                            {269, 1}, {445, 2}, {712, 3}, {1184, 4}, {1576, 5}}));
  EXPECT_EQ(events, 1944) << "the final curtain falls at 1934 + 9";
  EXPECT_EQ(fixture.os.presenter.presents, kRefreshes);
  EXPECT_TRUE(testing_support::PixelsFollow(fixture.form.picMAIN, [](int, int) { return kBlack; }));
  ASSERT_EQ(fixture.os.sound.calls.size(), 1u);
  EXPECT_EQ(fixture.os.sound.calls[0].path, "/opt/show/Sound1.wav");
  EXPECT_EQ(fixture.os.sound.calls[0].flags, platform::SND_ASYNC);
  const std::uint32_t curtain_down = fixture.os.ticks.now;
  EXPECT_EQ(static_cast<std::uint32_t>(show().Tick), curtain_down);

  fixture.os.ticks.now = curtain_down + 2999;
  Event(1990);
  EXPECT_EQ(fixture.os.window.ends, 0);
  fixture.os.ticks.now = curtain_down + 3000;
  Event(1991);
  EXPECT_EQ(fixture.os.window.ends, 1);
  EXPECT_EQ(fixture.os.media.commands.back(), "close x");
  EXPECT_EQ(fixture.os.presenter.presents, kRefreshes) << "the final wait draws nothing";
  EXPECT_EQ(show().SceneNo, 5);
  for (int canvas : {2, 3, 5}) EXPECT_TRUE(fixture.form.picWORK[static_cast<std::size_t>(canvas)].persistent_image());
}

// Late events catch up: the same items are drawn, each with its refresh, and
// only the moments change.
TEST_F(WholeShowTest, LateEventsDrawTheSameShow) {
  PlayToTheFinalWait(97, 2000);

  EXPECT_EQ(hand_overs.size(), 5u);
  EXPECT_EQ(fixture.os.presenter.presents, kRefreshes);
  EXPECT_EQ(fixture.os.sound.calls.size(), 1u);
  EXPECT_TRUE(testing_support::PixelsFollow(fixture.form.picMAIN, [](int, int) { return kBlack; }));
}

// A late final curtain: the wait runs from the call that completes it, across
// the tick count's wrap to 0.
TEST(FinalWaitTest, EndsTheShowThreeSecondsAfterTheCurtainAcrossTheCountersWrap) {
  testing_support::FormFixture fixture{scenes::kSceneTable, testing_support::CodedPictures()};
  player::ShowState& show = fixture.form.show;
  show.SceneNo = 5;
  show.StepNo = 18;
  show.MusicPos = 2500;
  constexpr std::uint32_t kCurtainDown = 0xFFFFFFFFu - 1000;
  fixture.os.ticks.now = kCurtainDown;

  scenes::PlayScene5(fixture.form);
  EXPECT_EQ(fixture.os.presenter.presents, 10);
  EXPECT_EQ(show.StepNo, 19);
  EXPECT_EQ(static_cast<std::uint32_t>(show.Tick), kCurtainDown);

  for (std::uint32_t elapsed : {0u, 1000u, 2999u}) {
    fixture.os.ticks.now = kCurtainDown + elapsed;
    scenes::PlayScene5(fixture.form);
    EXPECT_EQ(fixture.os.window.ends, 0) << elapsed << " ms after the curtain";
  }
  fixture.os.ticks.now = kCurtainDown + 3000;
  scenes::PlayScene5(fixture.form);
  EXPECT_EQ(fixture.os.window.ends, 1);
  EXPECT_EQ(fixture.os.media.commands, (std::vector<std::string>{"stop x", "close x"}));
  EXPECT_EQ(show.StepNo, 19);
  EXPECT_EQ(fixture.os.presenter.presents, 10);
}

}  // namespace
