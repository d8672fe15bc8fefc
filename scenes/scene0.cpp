// Scene 0, the opening: four lines typed in black on a stage turned white
// beside the illustration, then the banner on black.
#include "player/main_form.h"
#include "scenes/reveals.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "scenes/transitions.h"

namespace scenes {

namespace {

using player::MainForm;

constexpr int kCanvases[] = {0, 1, 5};

constexpr Step kSteps[] = {
    EffectStep(22, 25, [](MainForm& form, int i) { TileWipe(form, 15, i); }),
    TextStep(56, 24, Wrap(17, 1), 0),
    TextStep(86, 16, Wrap(8, 4), 0, 0, BandReveal),
    TextStep(106, 30, Wrap(18, 7), 16),
    TextStep(140, 14, Wrap(17, 10), 16),
    EffectStep(176, 25, [](MainForm& form, int i) { TileWipe(form, 0, i); }),
    EffectStep(210, 10, BannerReveal),
    PacedStep(225, 5, 3, BannerBands),
    EffectStep(260, 9, DissolveStage),
};

}  // namespace

constinit const Scene kScene0 = {0, kCanvases, kSteps, SceneEnd::kRelease};

void PlayScene0(MainForm& form) { PlayScript(form, kScene0); }

}  // namespace scenes
