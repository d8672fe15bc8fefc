// Scene 5, the epilogue: fourteen lines in shadowed white, the illustration
// revealed through blinds, and the final curtain, three seconds after which
// the show ends. Its canvases stay readied to the end.
#include "player/main_form.h"
#include "scenes/reveals.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "scenes/transitions.h"

namespace scenes {

namespace {

using player::MainForm;

constexpr int kCanvases[] = {2, 3, 5};

constexpr Step kSteps[] = {
    TextStep(1584, 7, Wrap(17, 0), 17),
    TextStep(1594, 17, Wrap(17, 2), 17),
    TextStep(1616, 16, Wrap(17, 5), 17),
    TextStep(1635, 18, Row(7, 0), 17),
    TextStep(1656, 20, Wrap(17, 9), 17),
    TextStep(1679, 18, Row(12, 0), 17),
    EffectStep(1702, 10, LineCurtain),
    TextStep(1715, 5, Wrap(17, 1), 17),
    TextStep(1725, 24, Wrap(17, 3), 17),
    TextStep(1753, 21, Wrap(17, 6), 17, 0, [](MainForm& form, int i) { BlindReveal(form, 2, 330, 150, i); }),
    TextStep(1784, 17, Wrap(17, 9), 17),
    EffectStep(1806, 9, DissolveStage),
    TextStep(1824, 33, Wrap(17, 4), 17),
    TextStep(1864, 14, Wrap(17, 7), 17),
    EffectStep(1884, 9, DissolveStage),
    TextStep(1900, 7, Row(5, 1), 17),
    TextStep(1911, 13, Row(6, 4), 17),
    EffectStep(1934, 10, LineCurtain),
};

}  // namespace

constinit const Scene kScene5 = {5, kCanvases, kSteps, SceneEnd::kFinalWait};

void PlayScene5(MainForm& form) { PlayScript(form, kScene5); }

}  // namespace scenes
