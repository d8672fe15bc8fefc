// Scene 4, the confession: five screens of speech and narration in white,
// each erased by a dissolve or a line curtain.
#include "player/main_form.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "scenes/transitions.h"

namespace scenes {

namespace {

// At set-up these canvases are made persistent, in this order; the release step clears that again.
constexpr int kCanvases[] = {2, 3, 5};

// Each text step types StoryLine(4, its 1-based place in this table), so inserting or removing a
// step changes the line of every later text step. A step's items come only after the previous step
// has finished; the first step's seven items fall due at 1190–1196, before 1200.
constexpr Step kSteps[] = {
    TextStep(1190, 7, Wrap(17, 4), 17),
    TextStep(1200, 22, Wrap(17, 6), 17),
    EffectStep(1224, 9, DissolveStage),
    TextStep(1236, 17, Wrap(17, 1), 15),
    TextStep(1256, 24, Wrap(17, 2), 15),
    TextStep(1283, 13, Wrap(17, 5), 15),
    EffectStep(1300, 9, DissolveStage),
    TextStep(1310, 23, Split(12, 0, 1), 15),
    TextStep(1336, 24, Wrap(17, 3), 15),
    TextStep(1363, 17, Wrap(17, 6), 15),
    TextStep(1383, 16, Wrap(17, 8), 15),
    TextStep(1404, 22, Wrap(16, 10), 15),
    EffectStep(1430, 9, DissolveStage),
    TextStep(1440, 7, Wrap(17, 1), 15),
    TextStep(1450, 20, Wrap(17, 4), 15),
    TextStep(1473, 13, Wrap(17, 7), 15),
    TextStep(1489, 20, Wrap(17, 9), 15),
    EffectStep(1513, 10, LineCurtain),
    TextStep(1525, 16, Row(5, 1), 15),
    EffectStep(1567, 9, DissolveStage),
};

}  // namespace

// kRelease: after the last step, the release step advances SceneNo and sets StepNo to 0, so scene
// 5 sets itself up next.
constinit const Scene kScene4 = {4, kCanvases, kSteps, SceneEnd::kRelease};

// Each call runs only the current step's due items, so the scene is spread over many calls.
void PlayScene4(player::MainForm& form) { PlayScript(form, kScene4); }

}  // namespace scenes
