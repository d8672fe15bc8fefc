/*
 * Drives a scene's script one call at a time: StepNo picks set-up, a timed step or the end, and
 * Tick counts the items the current step has drawn. DrawDueItems draws every item whose song
 * position has come. PlayScript moves StepNo on only once the step's count is reached, and resets
 * Tick for the next step. In a kFinalWait scene the last step stores the tick count in Tick
 * instead, and later calls quit once 3000 ms have passed.
 */
#include "scenes/step_machinery.h"

#include "assets/story_lines.h"
#include "platform/tick_count.h"
#include "player/main_form.h"
#include "player/put_cell.h"
#include "player/start_show.h"
#include "scenes/line_characters.h"

namespace scenes {

namespace {

constexpr std::uint32_t kFinalWaitMs = 3000;

// Item Tick is due once MusicPos − (start + spacing·Tick) ≥ Tick. For BannerBands (start 225,
// spacing 5), item 2 falls due at 225 + 6·2 = 237.
bool ItemDue(const player::ShowState& show, const Step& step) {
  // Wide enough that no song position can overflow the difference.
  const std::int64_t due_at = std::int64_t{step.start} + std::int64_t{step.spacing} * show.Tick;
  return show.Tick <= std::int64_t{show.MusicPos} - due_at;
}

void SetUp(player::MainForm& form, const Scene& scene) {
  form.picMAIN.Cls();
  form.picMAIN.Refresh();
  for (int canvas : scene.canvases) form.picWORK[static_cast<std::size_t>(canvas)].SetPersistentImage(true);
  // StepNo 1 makes the next call run the first step, starting from item 0.
  form.show.Tick = 0;
  form.show.StepNo = 1;
}

void Release(player::MainForm& form, const Scene& scene) {
  for (int canvas : scene.canvases) form.picWORK[static_cast<std::size_t>(canvas)].SetPersistentImage(false);
  // StepNo 0 makes the next scene's script set itself up on its first call.
  ++form.show.SceneNo;
  form.show.StepNo = 0;
}

// The tick count is kept in Tick's 32 bits and compared as an unsigned
// difference, so the wait ends on time across the counter's wrap to 0.
void WaitThenQuit(player::MainForm& form) {
  const std::uint32_t elapsed = form.os.ticks.GetTickCount() - static_cast<std::uint32_t>(form.show.Tick);
  if (elapsed >= kFinalWaitMs) player::QuitShow(form);
}

}  // namespace

bool DrawDueItems(player::MainForm& form, const Step& step, std::string_view line) {
  player::ShowState& show = form.show;
  // When the song has run ahead, one call draws every item now due, so none is skipped.
  while (show.Tick < step.count && ItemDue(show, step)) {
    const int item = show.Tick;
    if (step.text) {
      const Cell cell = CellOf(step.text->layout, item);
      player::PutCell(form, CharacterAt(line, item), step.text->colour_code, step.text->size_step,
                      static_cast<std::int16_t>(cell.col), static_cast<std::int16_t>(cell.row));
    }
    if (step.effect != nullptr) step.effect(form, item);
    form.picMAIN.Refresh();
    ++show.Tick;
  }
  // A step with a count of 0 reports done at once.
  return show.Tick == step.count;
}

void PlayScript(player::MainForm& form, const Scene& scene) {
  player::ShowState& show = form.show;
  const std::size_t step_no = show.StepNo;
  const std::size_t last = scene.steps.size();
  if (step_no == 0) {
    SetUp(form, scene);
  } else if (step_no <= last) {
    const Step& step = scene.steps[step_no - 1];
    const std::string_view line =
        step.text ? assets::StoryLine(scene.number, static_cast<int>(step_no)) : std::string_view{};
    // Unfinished: StepNo stays, and the next call goes on from item Tick.
    if (!DrawDueItems(form, step, line)) return;
    const bool final_curtain = step_no == last && scene.end == SceneEnd::kFinalWait;
    // On the final curtain, Tick holds the tick count cut to 32 bits, ready for WaitThenQuit.
    // Otherwise it restarts at 0 for the next step.
    show.Tick = final_curtain ? static_cast<std::int32_t>(form.os.ticks.GetTickCount()) : 0;
    ++show.StepNo;
  } else if (step_no == last + 1) {
    if (scene.end == SceneEnd::kRelease) {
      Release(form, scene);
    } else {
      WaitThenQuit(form);
    }
  }
}

}  // namespace scenes
