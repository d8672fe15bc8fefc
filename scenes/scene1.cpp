// Scene 1: after the concert, with the sprite and its sound, the one red
// line in the stair layout, and a line curtain.
#include "player/main_form.h"
#include "scenes/reveals.h"
#include "scenes/scene_table.h"
#include "scenes/scripts.h"
#include "scenes/transitions.h"

namespace scenes {

namespace {

constexpr int kCanvases[] = {5, 6};

constexpr Step kSteps[] = {
    TextStep(272, 23, Wrap(17, 1), 15),
    TextStep(300, 16, Wrap(17, 4), 15),
    TextStep(320, 16, Wrap(17, 6), 15),
    PacedStep(340, 3, 1, SpriteStamp),
    EffectStep(348, 9, DissolveStage),
    TextStep(360, 21, Wrap(17, 1), 15),
    TextStep(384, 15, Wrap(17, 4), 15),
    TextStep(402, 25, Stair(15, 6), 12, 6),
    EffectStep(435, 10, LineCurtain),
};

}  // namespace

constinit const Scene kScene1 = {1, kCanvases, kSteps, SceneEnd::kRelease};

void PlayScene1(player::MainForm& form) { PlayScript(form, kScene1); }

}  // namespace scenes
