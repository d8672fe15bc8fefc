// Scene 2: the companion then and now, the illustration revealed through
// blinds, a dissolve that keeps it, and a short spoken exchange over it.
#include "player/main_form.h"
#include "scenes/reveals.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "scenes/transitions.h"

namespace scenes {

namespace {

using player::MainForm;

constexpr int kCanvases[] = {4, 5};

// Everything but the illustration at the lower left.
constexpr StageRect kAroundPicture[] = {{0, 0, 640, 130}, {300, 130, 340, 350}};

constexpr Step kSteps[] = {
    TextStep(450, 17, Wrap(17, 1), 15),
    TextStep(470, 29, Wrap(17, 3), 15),
    TextStep(502, 34, Wrap(17, 6), 15),
    TextStep(540, 19, Wrap(17, 9), 15),
    EffectStep(570, 9, DissolveStage),
    TextStep(582, 29, Wrap(17, 1), 15),
    TextStep(614, 15, Wrap(8, 4, 9), 15, 0, [](MainForm& form, int i) { BlindReveal(form, 4, 0, 130, i); }),
    EffectStep(635, 9, [](MainForm& form, int i) { DotDissolve(form, kAroundPicture, i); }),
    TextStep(645, 15, Wrap(17, 1), 17),
    TextStep(663, 18, Row(3, 0), 17),
    TextStep(684, 13, Wrap(17, 5), 17),
    EffectStep(703, 9, DissolveStage),
};

}  // namespace

constinit const Scene kScene2 = {2, kCanvases, kSteps, SceneEnd::kRelease};

void PlayScene2(MainForm& form) { PlayScript(form, kScene2); }

}  // namespace scenes
