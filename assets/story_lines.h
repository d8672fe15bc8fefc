#pragma once

#include <string_view>

namespace assets {

// The story's line that text step `step` of scene `scene` types, in UTF-8, one
// character per item of the step; empty for a step that types no line.
std::string_view StoryLine(int scene, int step);

}  // namespace assets
