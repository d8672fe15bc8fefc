/*
 * Checks MainForm right after construction and the link from its stage to the presenter. The show
 * fields start at zero or empty and have fixed integer types. picMAIN is a black 640×480 canvas
 * that keeps its image. The seven work canvases hold their pictures, and refreshing the stage
 * presents one frame.
 */
#include "player/main_form.h"

#include <gtest/gtest.h>

#include "tests/support/form_fixture.h"

namespace {

TEST(MainFormTest, AtCreationTheShowStateIsZeroAndTheStageBlack) {
  testing_support::FormFixture fixture;
  const player::MainForm& form = fixture.form;
  EXPECT_EQ(form.show.SceneNo, 0);
  EXPECT_EQ(form.show.StepNo, 0);
  EXPECT_EQ(form.show.Tick, 0);
  EXPECT_EQ(form.show.MusicPos, 0);
  EXPECT_EQ(form.show.BaseFontSize, 0);
  EXPECT_EQ(form.show.AppDir, "");
  // These asserts pin the field widths, since arithmetic elsewhere depends on them wrapping or
  // clamping at those sizes.
  static_assert(std::is_same_v<decltype(form.show.SceneNo), std::uint8_t>);
  static_assert(std::is_same_v<decltype(form.show.Tick), std::int32_t>);
  static_assert(std::is_same_v<decltype(form.show.MusicPos), std::int32_t>);
  static_assert(std::is_same_v<decltype(form.show.BaseFontSize), std::uint8_t>);

  EXPECT_EQ(form.picMAIN.width(), 640);
  EXPECT_EQ(form.picMAIN.height(), 480);
  EXPECT_EQ(form.picMAIN.rect.Width, 9660);
  EXPECT_EQ(form.picMAIN.rect.Height, 7260);
  EXPECT_TRUE(form.picMAIN.persistent_image());
  for (platform::Colour c : form.picMAIN.pixels()) ASSERT_EQ(c, platform::kBlack);
}

TEST(MainFormTest, CanvasesHoldTheirPicturesAndOnlyTheDotMaskIsReady) {
  const auto pictures = testing_support::PlainPictures();
  testing_support::FormFixture fixture(testing_support::kNoScenes, pictures);
  for (std::size_t i = 0; i < 7; ++i) {
    const platform::Canvas& canvas = fixture.form.picWORK[i];
    EXPECT_EQ(canvas.width(), pictures[i].width) << "canvas " << i;
    EXPECT_EQ(canvas.height(), pictures[i].height) << "canvas " << i;
    EXPECT_EQ(canvas.pixels(), pictures[i].pixels) << "canvas " << i;
    // Of the seven work canvases, only canvas 5 starts with a persistent image.
    EXPECT_EQ(canvas.persistent_image(), i == 5) << "canvas " << i;
  }
}

TEST(MainFormTest, StageRefreshReachesThePresenter) {
  testing_support::FormFixture fixture;
  fixture.form.picMAIN.Box(0, 0, 9, 9, platform::kWhite);
  fixture.form.picMAIN.Refresh();
  ASSERT_EQ(fixture.os.presenter.presents, 1);
  // Box(0, 0, 9, 9) reaches frame index 9 but not index 10, so its right edge 9 is drawn.
  EXPECT_EQ(fixture.os.presenter.last_frame[9], platform::kWhite);
  EXPECT_EQ(fixture.os.presenter.last_frame[10], platform::kBlack);
}

}  // namespace
