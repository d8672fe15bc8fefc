// Scene 3: an evening of drinking, the longest scene, with the mosaic, the
// split lines, a dissolve that keeps the picture's lower right and the blinds.
#include "player/main_form.h"
#include "scenes/reveals.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "scenes/transitions.h"

namespace scenes {

namespace {

using player::MainForm;

constexpr int kCanvases[] = {3, 4, 5};

// Everything but the lower right of the illustration.
constexpr StageRect kAroundPictureCorner[] = {{0, 0, 640, 156}, {0, 156, 378, 324}};

constexpr Step kSteps[] = {
    TextStep(716, 30, Wrap(17, 1), 15),
    TextStep(750, 33, Wrap(17, 4), 15),
    TextStep(787, 19, Wrap(17, 7), 15),
    TextStep(809, 25, Wrap(17, 10), 15),
    EffectStep(839, 9, DissolveStage),
    TextStep(850, 27, Split(12, 2, 2), 15),
    TextStep(885, 17, Wrap(17, 7), 15),
    TextStep(907, 17, Wrap(17, 9), 15),
    EffectStep(930, 9, DissolveStage),
    TextStep(940, 14, Wrap(17, 1), 17, 0, [](MainForm& form, int i) { MosaicReveal(form, 4, 340, 136, i); }),
    TextStep(957, 21, Split(11, 3, 0), 17),
    TextStep(981, 29, Wrap(10, 6), 17),
    EffectStep(1015, 9, [](MainForm& form, int i) { DotDissolve(form, kAroundPictureCorner, i); }),
    TextStep(1025, 20, Wrap(17, 1), 15, 0, [](MainForm& form, int i) { BlindReveal(form, 3, 340, 136, i); }),
    TextStep(1048, 19, Wrap(17, 4), 17),
    TextStep(1070, 27, Wrap(15, 7), 17),
    EffectStep(1101, 9, DissolveStage),
    TextStep(1110, 12, Wrap(15, 3), 17),
    TextStep(1125, 15, Wrap(15, 5), 17),
    TextStep(1144, 24, Wrap(17, 7), 17),
    EffectStep(1175, 9, DissolveStage),
};

}  // namespace

constinit const Scene kScene3 = {3, kCanvases, kSteps, SceneEnd::kRelease};

void PlayScene3(MainForm& form) { PlayScript(form, kScene3); }

}  // namespace scenes
