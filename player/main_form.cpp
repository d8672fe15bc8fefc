/*
 * Builds the show's window state: a 640×480 stage with a 2-pixel border, the seven work canvases
 * made from the loaded pictures, and a test label, with the stage and label drawing through the
 * platform's typeface.
 */
#include "player/main_form.h"

#include <utility>

#include "platform/presenter.h"
#include "platform/typeface.h"

namespace player {

namespace {

constexpr int kStageWidth = 640;
constexpr int kStageHeight = 480;
constexpr int kStageBorder = 2;
constexpr double kStageFontSize = 9;
constexpr double kLabelFontSize = 27.75;

platform::Canvas MakeStage(platform::Platform& os) {
  platform::Canvas stage(kStageWidth, kStageHeight, platform::kBlack);
  stage.SetPersistentImage(true);
  stage.FontSize = kStageFontSize;
  stage.border = kStageBorder;
  // The control's size in twips counts the border on both sides: 644×484 pixels.
  stage.rect.Width = (kStageWidth + 2 * kStageBorder) * platform::kTwipsPerPixel;
  stage.rect.Height = (kStageHeight + 2 * kStageBorder) * platform::kTwipsPerPixel;
  stage.AttachTypeface(&os.typeface);
  stage.AttachPresenter(&os.presenter);
  return stage;
}

platform::Canvas MakeWorkCanvas(const platform::Picture& picture, int index) {
  platform::Canvas canvas(picture);
  canvas.SetPersistentImage(index == kDotMask);
  canvas.rect.Width = picture.width * platform::kTwipsPerPixel;
  canvas.rect.Height = picture.height * platform::kTwipsPerPixel;
  return canvas;
}

// Expands to one MakeWorkCanvas call per index 0 to 6, so each canvas is built in place knowing
// the index it will have.
template <std::size_t... I>
std::array<platform::Canvas, 7> MakeWorkCanvases(const std::array<platform::Picture, 7>& pictures,
                                                 std::index_sequence<I...>) {
  return {MakeWorkCanvas(pictures[I], static_cast<int>(I))...};
}

}  // namespace

MainForm::MainForm(platform::Platform& os, const std::array<platform::Picture, 7>& pictures, SceneTable scenes)
    : os(os),
      scenes(scenes),
      picMAIN(MakeStage(os)),
      picWORK(MakeWorkCanvases(pictures, std::make_index_sequence<7>{})),
      lblTest("あ", kLabelFontSize) {
  lblTest.AttachTypeface(&os.typeface);
}

}  // namespace player
