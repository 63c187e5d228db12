/*
 * Averages the frame rate over half-second periods and draws the last finished average each frame
 * under the variant's help text. The label reads 0.0 until the first period ends.
 */
#include "crash/scenery/fps_gui.h"

#include <cstdio>

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"

namespace rd::crash {

namespace {
constexpr float kAveragePeriod = 0.5f;  // seconds
}  // namespace

void FpsCounter::count(float dt, float scale) {
  if (dt <= 0) {
    if (!warnedZero_) warn(*this, "a frame of 0 s is left out of the frame rate");
    warnedZero_ = true;
    return;
  }
  fpsTimeLeft -= dt;
  // Each frame adds its own rate: a dt of 0.01 adds 100 at scale 1 and 50 at scale 0.5.
  fpsAccum += scale / dt;
  ++fpsFrames;
  if (fpsTimeLeft > 0) return;
  // The mean of the per-frame rates; the count is at least 1 here.
  fps = fpsAccum / static_cast<float>(fpsFrames);
  fpsTimeLeft = kAveragePeriod;
  fpsAccum = 0;
  fpsFrames = 0;
}

std::string FpsCounter::fpsLine() const {
  char line[32];
  std::snprintf(line, sizeof line, "FPS: %.1f", fps);
  return line;
}

void FpsCounter::update() {
  const Time& time = engine().time();
  count(time.deltaTime, time.timeScale);
  if (auto* render = engine().module<RenderModule>())
    render->renderer().overlay().label(Rect{5, 5, 500, 500}, help() + fpsLine());
}

}  // namespace rd::crash
