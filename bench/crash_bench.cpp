// Frame cost of a crash run: the run scene "test" with the heaviest vehicle (the tank, index 6:
// the most bodies and joints), 20 stickmen spawned in a row ahead of it on top of the level's own,
// gas held so it ploughs through them; timed frame by frame at 60 frames a second without drawing.
//   crash_bench [frames]    (default 600 timed frames of 1/60 s)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/services_module.h"
#include "app/world_pointer_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/ui/ui_module.h"
#include "shell/keys.h"

#include "game_frames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kTank = 6;
constexpr int kStickmen = 20;

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  bench::prepareGame();
  rd::keys::kCurPlayer.write(kTank);
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  if (!bench::loadWithoutDrawing(engine, "test")) return 1;
  engine.frame(kFrame);
  for (int i = 0; i < kStickmen; ++i)
    engine.instantiate("crash/stickmen/standing", {12.0f + 2.5f * float(i), -0.8f, 0.0f}, rd::Quat(1, 0, 0, 0));
  rd::input().setButton("Jump", true);
  std::vector<double> ms;
  for (int f = 0; f < frames; ++f) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  const auto over = std::count_if(ms.begin(), ms.end(), [](double m) { return m > kBudgetMs; });
  int objects = 0;
  engine.scene().forEachObject([&](rd::Object&) { ++objects; });
  std::printf("scene \"test\", tank, %d extra stickmen, gas held, %d frames of 1/60 s, no drawing; ms (budget %.1f)\n",
              kStickmen, frames, kBudgetMs);
  std::printf("| median | p99 | max | frames over 16.7 ms | objects |\n|---|---|---|---|---|\n");
  std::printf("| %.2f | %.2f | %.2f | %.1f %% | %d |\n", ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)],
              ms.back(), 100.0 * double(over) / double(ms.size()), objects);
  return 0;
}
