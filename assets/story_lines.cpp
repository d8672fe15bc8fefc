#include "assets/story_lines.h"

namespace assets {

// The lines are not written yet.
std::string_view StoryLine(int, int) { return {}; }

}  // namespace assets
