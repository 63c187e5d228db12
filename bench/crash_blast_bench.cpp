// Frame cost of the biggest blast of the crash levels: the run scene "test" on the desert yard
// (level index 1, the most crates and bodies) with the explosive cart, gas held for 2 s, then
// "Boom" sets off every crate of the level and the cart's own at once; the frames of the blast and
// the 2 s after it are timed at 60 frames a second without drawing.
//   crash_blast_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/services_module.h"
#include "app/world_pointer_module.h"
#include "crash/hazards/items_tnt.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/ui/ui_module.h"
#include "shell/keys.h"

#include "game_frames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kTntCart = 8;
constexpr int kYard = 1;
constexpr int kLeadFrames = 120;
constexpr int kTimedFrames = 120;

}  // namespace

int main() {
  bench::prepareGame();
  rd::keys::kCurPlayer.write(kTntCart);
  rd::keys::kCurLevel.write(kYard);
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  if (!bench::loadWithoutDrawing(engine, "test")) return 1;
  rd::input().setButton("Jump", true);
  for (int f = 0; f < kLeadFrames; ++f) engine.frame(kFrame);
  int objects = 0;
  engine.scene().forEachObject([&](rd::Object&) { ++objects; });
  const auto crates = engine.scene().findObjectsOfType<rd::crash::ItemsTnt>(true);
  long blown = 0;
  std::vector<double> ms;
  for (int f = 0; f < kTimedFrames; ++f) {
    if (f < 2) rd::input().queue(rd::InputChange(rd::InputChange::Kind::Button, 0, {0, 0}, "Boom", f == 0));
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (f == 1) blown = std::count_if(crates.begin(), crates.end(), [](const rd::crash::ItemsTnt* c) { return c->_on; });
  }
  const auto worst = std::max_element(ms.begin(), ms.end()) - ms.begin();
  const double blast = ms.front();
  std::sort(ms.begin(), ms.end());
  const auto over = std::count_if(ms.begin(), ms.end(), [](double m) { return m > kBudgetMs; });
  std::printf("scene \"test\", desert yard, explosive cart, \"Boom\" after %d frames, %d frames timed, no drawing; ms (budget %.1f)\n",
              kLeadFrames, kTimedFrames, kBudgetMs);
  std::printf("| blast frame | median | p99 | max | frames over 16.7 ms | objects before | crates gone off of | worst frame |\n|---|---|---|---|---|---|---|---|\n");
  std::printf("| %.2f | %.2f | %.2f | %.2f | %.1f %% | %d | %d of %d | %d |\n", blast, ms[ms.size() / 2],
              ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back(), 100.0 * double(over) / double(ms.size()), objects, int(blown), int(crates.size()), int(worst));
  return 0;
}
