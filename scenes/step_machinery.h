#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "scenes/layouts.h"

namespace player {
struct MainForm;
}

namespace scenes {

// Draws item `item` of an effect into the stage, without refreshing it.
using ItemDraw = void (*)(player::MainForm& form, int item);

// How a text step prints its line: one character per item.
struct TextItems {
  Layout layout;
  std::uint8_t colour_code = 0;
  std::uint8_t size_step = 0;
};

// A timed step: item i is drawn once MusicPos ≥ start + (spacing + 1)·i, with
// spacing 0 but for the two paced steps. A text step prints its character
// first, then draws its effect (a reveal) if it has one.
struct Step {
  std::int32_t start = 0;
  std::int32_t count = 0;
  std::int32_t spacing = 0;
  std::optional<TextItems> text;
  ItemDraw effect = nullptr;
};

constexpr Step EffectStep(std::int32_t start, std::int32_t count, ItemDraw effect) {
  return {start, count, 0, std::nullopt, effect};
}
constexpr Step PacedStep(std::int32_t start, std::int32_t spacing, std::int32_t count, ItemDraw effect) {
  return {start, count, spacing, std::nullopt, effect};
}
constexpr Step TextStep(std::int32_t start, std::int32_t count, Layout layout, std::uint8_t colour_code,
                        std::uint8_t size_step = 0, ItemDraw reveal = nullptr) {
  return {start, count, 0, TextItems{layout, colour_code, size_step}, reveal};
}

// How a scene ends after its last timed step.
enum class SceneEnd {
  kRelease,    // a release step hands over to the next scene
  kFinalWait,  // the last step stores the tick count; the show ends 3 s later
};

// A scene's script: step 0 sets it up, steps 1 to n are `steps`, and step
// n + 1 is its end. Text steps type StoryLine(number, step).
struct Scene {
  int number = 0;
  std::span<const int> canvases;  // readied at set-up, in this order
  std::span<const Step> steps;
  SceneEnd end = SceneEnd::kRelease;
};

// Runs the one step of `scene` that StepNo names; a StepNo beyond the scene's
// end does nothing.
void PlayScript(player::MainForm& form, const Scene& scene);

// Draws every item of `step` that is due, refreshing the stage after each and
// counting them in Tick, and says whether the step has drawn all its items.
// Text items type `line`; a character missing from it prints nothing.
bool DrawDueItems(player::MainForm& form, const Step& step, std::string_view line);

}  // namespace scenes
