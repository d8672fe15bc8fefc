// Running a scene's steps against the song position: catching up, the end
// test, paced steps, set-up, release, and what lies beyond the last step.
#include "scenes/step_machinery.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/support/form_fixture.h"

namespace {

using scenes::EffectStep;
using scenes::PacedStep;
using scenes::Scene;
using scenes::SceneEnd;
using scenes::Step;

// One call of a step's item function, as Record logs it: the step that drew it, the item, and how
// many stage refreshes the headless presenter had counted at that moment, so a test can check that
// each item comes just before its own refresh.
struct Drawn {
  int step;
  int item;
  int refreshes_before;  // refreshes of the stage made before this item
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Shared by every Record instantiation, so the fixture's constructor clears it to keep one test's
// draws out of the next.
std::vector<Drawn> drawn;

// The step number is a template argument so that each step gets its own plain function for the
// constexpr step table.
template <int StepNo>
void Record(player::MainForm& form, int item) {
  drawn.push_back({StepNo, item, static_cast<platform::HeadlessPresenter&>(form.os.presenter).presents});
}

constexpr int kCanvases[] = {1, 5};
constexpr Step kSteps[] = {
    EffectStep(272, 23, Record<1>),
    PacedStep(225, 5, 3, Record<2>),
    EffectStep(300, 2, Record<3>),
};
// No scene of the show has number 9, so its steps have no lines.
constexpr Scene kScene{9, kCanvases, kSteps, SceneEnd::kRelease};

class StepMachineryTest : public testing::Test {
 protected:
  StepMachineryTest() { drawn.clear(); }

  // One timer event at song position `music_pos`.
  void Play(std::int32_t music_pos) {
    show().MusicPos = music_pos;
    scenes::PlayScript(fixture.form, kScene);
  }
  // Tick counts the current step's items already drawn, so it goes back to zero whenever the step
  // changes.
  void EnterStep(int step_no) {
    show().StepNo = static_cast<std::uint8_t>(step_no);
    show().Tick = 0;
  }
  player::ShowState& show() { return fixture.form.show; }
  int refreshes() const { return fixture.os.presenter.presents; }
  bool Ready(int canvas) { return fixture.form.picWORK[static_cast<std::size_t>(canvas)].persistent_image(); }

  testing_support::FormFixture fixture;
};

TEST_F(StepMachineryTest, LateEventDrawsEveryDueItemEachWithItsOwnRefresh) {
  EnterStep(1);
  // Step 1 starts at 272, so at 271 nothing is due and Tick stays 0.
  Play(271);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(show().Tick, 0);

  // Items fall due one per song position from 272, so at 275 items 0 to 3 are all late. One event
  // draws all four, and the refresh count rises by one after each.
  Play(275);
  EXPECT_EQ(drawn, (std::vector<Drawn>{{1, 0, 0}, {1, 1, 1}, {1, 2, 2}, {1, 3, 3}}));
  EXPECT_EQ(refreshes(), 4);
  EXPECT_EQ(show().Tick, 4);
  EXPECT_EQ(show().StepNo, 1);
}

TEST_F(StepMachineryTest, CallThatDrawsTheLastItemEndsTheStepAndStartsNoOther) {
  EnterStep(1);
  // Positions 272 to 280 make nine items due, items 0 to 8.
  Play(280);
  ASSERT_EQ(show().Tick, 9);
  drawn.clear();

  Play(5000);  // every later step is due as well
  // Only items 9 to 22 of the 23 are left, fourteen in all. After the last one the step number
  // moves on and Tick resets, yet step 2 draws nothing in this call although it is due.
  ASSERT_EQ(drawn.size(), 14u);
  EXPECT_EQ(drawn.front().item, 9);
  EXPECT_EQ(drawn.back(), (Drawn{1, 22, 22}));
  EXPECT_EQ(show().Tick, 0);
  EXPECT_EQ(show().StepNo, 2);

  // Step 2's item 2 comes after 25 refreshes: 23 from step 1's items, plus one each for step 2's
  // items 0 and 1.
  Play(5000);
  EXPECT_EQ(drawn.back(), (Drawn{2, 2, 25})) << "the next step draws on the next event";
  EXPECT_EQ(show().StepNo, 3);
}

TEST_F(StepMachineryTest, PacedStepSpacesItsItems) {
  EnterStep(2);
  // Items 0 and 1 of the paced step are due by 236, and item 2 only at 237, so playing 236 a
  // second time draws nothing new.
  Play(236);
  EXPECT_EQ(drawn, (std::vector<Drawn>{{2, 0, 0}, {2, 1, 1}}));
  EXPECT_EQ(show().Tick, 2);
  Play(236);
  EXPECT_EQ(drawn.size(), 2u) << "item 2 is due at 237";
  Play(237);
  EXPECT_EQ(drawn.back(), (Drawn{2, 2, 2}));
  EXPECT_EQ(show().StepNo, 3);
  EXPECT_EQ(show().Tick, 0);
}

TEST_F(StepMachineryTest, ExtremeSongPositionsNeitherOverflowNorDrawOutOfTurn) {
  EnterStep(2);
  // At the lowest position nothing is due. At the highest all three items are, and working out
  // their due times must not overflow.
  Play(std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(drawn.empty());
  Play(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(show().StepNo, 3);
}

TEST_F(StepMachineryTest, SetUpClearsRefreshesAndReadiesItsCanvasesOnly) {
  // Step 0 is the set-up step. It runs whatever the song position, drops the stale Tick, clears
  // the stage to black with a single refresh, and readies only the canvases in kCanvases, here 1
  // and 5, even though 5 was unreadied just below.
  show().Tick = 7;
  fixture.form.picMAIN.Box(0, 0, 639, 479, platform::kWhite);
  fixture.form.picWORK[5].SetPersistentImage(false);

  Play(100000);

  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(refreshes(), 1);
  EXPECT_EQ(fixture.os.presenter.last_frame, std::vector<platform::Colour>(640 * 480, platform::kBlack));
  EXPECT_EQ((std::vector<bool>{Ready(0), Ready(1), Ready(2), Ready(3), Ready(4), Ready(5), Ready(6)}),
            (std::vector<bool>{false, true, false, false, false, true, false}));
  EXPECT_EQ(show().Tick, 0);
  EXPECT_EQ(show().StepNo, 1);
}

TEST_F(StepMachineryTest, ReleaseStepHandsOverWithoutDrawing) {
  Play(0);  // set-up: readies 1 and 5
  show().SceneNo = 9;
  // With three steps and SceneEnd::kRelease, step 4 is the release step. It unreadies the scene's
  // canvases, moves to the next scene at step 0, and makes no refresh.
  EnterStep(4);

  Play(0);

  EXPECT_FALSE(Ready(1));
  EXPECT_FALSE(Ready(5));
  EXPECT_EQ(show().SceneNo, 10);
  EXPECT_EQ(show().StepNo, 0);
  EXPECT_EQ(show().Tick, 0);
  EXPECT_EQ(refreshes(), 1) << "only the set-up step refreshed";
}

TEST_F(StepMachineryTest, StepBeyondTheEndDoesNothing) {
  // Step numbers past the release step, up to the largest a uint8_t holds, leave the show state as
  // it was.
  for (int step_no : {5, 200, 255}) {
    EnterStep(step_no);
    Play(100000);
    EXPECT_EQ(show().StepNo, step_no);
    EXPECT_EQ(show().SceneNo, 0);
  }
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(refreshes(), 0);
}

}  // namespace
