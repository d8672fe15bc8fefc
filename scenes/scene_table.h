#pragma once

#include "player/main_form.h"

namespace scenes {

void PlayScene0(player::MainForm& form);
void PlayScene1(player::MainForm& form);
void PlayScene2(player::MainForm& form);
void PlayScene3(player::MainForm& form);
void PlayScene4(player::MainForm& form);
void PlayScene5(player::MainForm& form);

// The six scene scripts, in order, for the timer's dispatch.
constexpr player::SceneTable kSceneTable = {PlayScene0, PlayScene1, PlayScene2, PlayScene3, PlayScene4, PlayScene5};

}  // namespace scenes
