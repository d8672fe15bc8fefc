// The picture reveals and the sprite, pixel by pixel, on pictures whose every
// pixel names its position.
#include "scenes/reveals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound_player.h"
#include "scenes/scene_table.h"
#include "tests/scenes/coded_pictures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pixel_rule.h"

namespace {

using platform::Colour;
using testing_support::Coded;
using testing_support::PixelsFollow;

constexpr Colour kStage = platform::Rgb(1, 2, 3);  // in no picture

class RevealTest : public testing::Test {
 protected:
  // Every pixel a reveal leaves alone reads kStage. Every work canvas is marked as keeping its
  // image.
  RevealTest() {
    stage().BackColor = kStage;
    stage().Cls();
    for (platform::Canvas& canvas : form().picWORK) canvas.SetPersistentImage(true);
  }
  platform::Canvas& stage() { return fixture.form.picMAIN; }
  player::MainForm& form() { return fixture.form; }

  // Uses the real scene table and pictures whose pixels encode their position, so each stage pixel
  // shows which picture pixel landed there.
  testing_support::FormFixture fixture{scenes::kSceneTable, testing_support::CodedPictures()};
};

// Picture pixel (x - left, y - top) where `shown` says so, the stage elsewhere.
auto PictureAt(int left, int top, std::function<bool(int, int)> shown) {
  // Maps a stage pixel back to the picture by subtracting the placement. With left 340, stage x
  // 345 is picture x 5.
  return [=](int x, int y) { return shown(x - left, y - top) ? Coded(x - left, y - top) : kStage; };
}

TEST_F(RevealTest, BandRevealBuildsTheIllustrationFromBothEnds) {
  for (int i = 0; i <= 6; ++i) scenes::BandReveal(form(), i);
  // Rows 0–12 mod 25 come down from the top, 13–24 mod 25 up from the bottom.
  EXPECT_TRUE(PixelsFollow(stage(), PictureAt(340, 130, [](int x, int y) {
                             // Top bands stop at picture row 162 and bottom bands start at 188,
                             // which leaves a gap after item 6.
                             const bool top_band = y % 25 <= 12 && y >= 0 && y <= 162;
                             const bool bottom_band = y % 25 >= 13 && y >= 188 && y <= 348;
                             return x >= 0 && x <= 298 && (top_band || bottom_band);
                           })));

  const auto whole = PictureAt(340, 130, [](int x, int y) { return x >= 0 && x <= 298 && y >= 0 && y <= 348; });
  // Items 7 to 13 fill the gap. The expected area ends at column 298 and row 348.
  for (int i = 7; i <= 13; ++i) scenes::BandReveal(form(), i);
  EXPECT_TRUE(PixelsFollow(stage(), whole)) << "picture column 299 and stage row 479 stay as they were";
  for (int i = 14; i <= 15; ++i) scenes::BandReveal(form(), i);
  EXPECT_TRUE(PixelsFollow(stage(), whole)) << "items 14 and 15 read only outside the picture";
}

TEST_F(RevealTest, BlindRevealShowsColumnsAndRowsThenTheWholePicture) {
  // Item 0 with arguments 2, 330 and 150 shows every tenth column and every tenth row, and the
  // rows stop before column 299.
  scenes::BlindReveal(form(), 2, 330, 150, 0);
  EXPECT_TRUE(PixelsFollow(stage(), PictureAt(330, 150, [](int x, int y) {
                             // y has no upper limit because a picture 350 high placed at row 150
                             // runs past the stage's bottom and is cut there.
                             if (x < 0 || x >= 300 || y < 0) return false;
                             return x % 10 == 0 || (y % 10 == 0 && x < 299);
                           })));

  for (int i = 1; i <= 9; ++i) scenes::BlindReveal(form(), 2, 330, 150, i);
  EXPECT_TRUE(PixelsFollow(stage(), PictureAt(330, 150, [](int x, int y) { return x >= 0 && x < 300 && y >= 0; })));

  stage().Cls();
  for (int i = 10; i <= 20; ++i) scenes::BlindReveal(form(), 2, 330, 150, i);
  EXPECT_TRUE(PixelsFollow(stage(), [](int, int) { return kStage; })) << "items from 10 on draw nothing";
}

TEST_F(RevealTest, MosaicRevealShowsSquaresThenTheWholePicture) {
  // Item 0 shows a 5×5 square at the start of every 15×15 block.
  scenes::MosaicReveal(form(), 4, 340, 136, 0);
  EXPECT_TRUE(PixelsFollow(stage(), PictureAt(340, 136, [](int x, int y) {
                             // No upper limits: at 340 a 300-wide picture ends exactly at the
                             // stage's right edge, and at 136 a 350-high one runs past the bottom.
                             return x >= 0 && y >= 0 && x % 15 < 5 && y % 15 < 5;
                           })));

  for (int i = 1; i <= 8; ++i) scenes::MosaicReveal(form(), 4, 340, 136, i);
  EXPECT_TRUE(PixelsFollow(stage(), PictureAt(340, 136, [](int x, int y) { return x >= 0 && y >= 0; })));

  stage().Cls();
  for (int i = 9; i <= 13; ++i) scenes::MosaicReveal(form(), 4, 340, 136, i);
  EXPECT_TRUE(PixelsFollow(stage(), [](int, int) { return kStage; })) << "items from 9 on draw nothing";
}

// Item i shows the title block (picture rows 1–90) on dot phases 0 to i − 1
// and black on the others, however many items came before it.
TEST_F(RevealTest, BannerRevealShowsTheFirstPhasesOfTheTitleBlock) {
  stage().BackColor = platform::kBlack;  // as scene 0 has it
  for (int item : {0, 1, 4, 8, 9}) {
    const auto rule = [item](int x, int y) {
      // The banner sits at (177, 195), and stage row by reads picture row by + 1. The phase bx % 3
      // + 3·(by % 3) runs from 0 to 8, so item 9 shows every phase and item 0 shows none.
      const int bx = x - 177;
      const int by = y - 195;
      if (bx < 0 || bx > 285 || by < 0 || by > 89) return platform::kBlack;
      return bx % 3 + 3 * (by % 3) < item ? Coded(bx, by + 1) : platform::kBlack;
    };
    stage().Cls();
    scenes::BannerReveal(form(), item);
    EXPECT_TRUE(PixelsFollow(stage(), rule)) << "item " << item << " alone";
    stage().Cls();
    for (int i = 0; i <= item; ++i) scenes::BannerReveal(form(), i);
    EXPECT_TRUE(PixelsFollow(stage(), rule)) << "items 0 to " << item;
  }
}

TEST_F(RevealTest, BannerBandsPutTheSmallerLinesBelowAndRight) {
  for (int i = 0; i < 3; ++i) scenes::BannerBands(form(), i);
  // Picture rows 97–192 at stage rows 330–425; the three rows read below the
  // picture leave the stage as it was.
  EXPECT_TRUE(PixelsFollow(stage(), [](int x, int y) {
    // For example, stage (300, 330) holds picture pixel (0, 97).
    return x >= 300 && x <= 585 && y >= 330 && y <= 425 ? Coded(x - 300, y - 330 + 97) : kStage;
  }));
}

// A sound player that notes how many refreshes the stage had when it started.
struct SoundWatch final : platform::SoundPlayer {
  explicit SoundWatch(const platform::HeadlessPresenter& presenter) : presenter(presenter) {}
  int sndPlaySoundA(const char* path, std::uint32_t flags) override {
    // Records the refresh count at the moment the sound starts, and reports success.
    calls.push_back({path, flags, presenter.presents});
    return 1;
  }
  struct Call {
    std::string path;
    std::uint32_t flags;
    int refreshes;
    friend bool operator==(const Call&, const Call&) = default;
  };
  // Held by reference, so the presenter must outlive the watch.
  const platform::HeadlessPresenter& presenter;
  std::vector<Call> calls;
};

TEST_F(RevealTest, SpriteStepStampsTheLetteringAndStartsTheSoundBeforeTheRefresh) {
  platform::HeadlessPlatform& os = fixture.os;
  SoundWatch sound(os.presenter);
  // Shares every part of the fixture's platform except the sound player, which is the watch.
  platform::Platform watched{os.display, os.media, sound, os.ticks, os.window, *os.typeface, os.presenter};
  player::MainForm form(watched, testing_support::CodedPictures(), scenes::kSceneTable);
  form.picMAIN.BackColor = kStage;
  form.picMAIN.Cls();
  form.picWORK[6].SetPersistentImage(true);
  form.show.AppDir = "/opt/show/";
  form.show.SceneNo = 1;
  form.show.StepNo = 4;

  // At position 339 step 4 does nothing: no sound and no refresh.
  form.show.MusicPos = 339;
  scenes::PlayScene1(form);
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_EQ(os.presenter.presents, 0);

  form.show.MusicPos = 347;
  // At 347 the step runs once. The sound starts after 0 refreshes, then one refresh follows,
  // StepNo moves to 5 and Tick is set to 0.
  scenes::PlayScene1(form);
  EXPECT_EQ(sound.calls, (std::vector<SoundWatch::Call>{{"/opt/show/Sound1.wav", platform::SND_ASYNC, 0}}));
  EXPECT_EQ(os.presenter.presents, 1);
  EXPECT_EQ(form.show.StepNo, 5);
  EXPECT_EQ(form.show.Tick, 0);
  EXPECT_TRUE(PixelsFollow(form.picMAIN, [](int x, int y) {
    // Columns 185 to 455 and rows 155 to 285 span 271 × 131, the lettering half of the sprite
    // picture. Only its red lettering reaches the stage, and the black around it leaves kStage.
    const bool lettering =
        x >= 185 && x <= 455 && y >= 155 && y <= 285 && testing_support::SpriteLettering(x - 185, y - 155);
    return lettering ? platform::Rgb(255, 0, 0) : kStage;
  }));
}

}  // namespace
