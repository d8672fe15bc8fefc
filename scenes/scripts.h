#pragma once

#include "scenes/step_machinery.h"

namespace scenes {

// The six scenes' scripts, which PlayScene0 … PlayScene5 play.
extern const Scene kScene0;
extern const Scene kScene1;
extern const Scene kScene2;
extern const Scene kScene3;
extern const Scene kScene4;
extern const Scene kScene5;

}  // namespace scenes
