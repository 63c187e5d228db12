// Frame time of the render layer in the software renderer at 1280x720: 2,000 sprites, 50 line
// renderers and 1,000 particles on screen, and the same scene moved out of view (which should cost
// next to nothing). Reports the median frame over 300 frames.
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/register.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace rd {
namespace {

// Fills a scene once, then times engine frames over it with the render module attached, either
// facing the objects or far from them. Both benchmarks go through renderFrames, which opens the
// module, hands it to the engine, builds the scene, warms up and only then measures. The median
// and the renderer's own counts are reported as counters beside the library's timing.
constexpr int kSprites = 2000;
constexpr int kLines = 50;
constexpr int kParticleSystems = 10;
constexpr int kParticlesEach = 100;
constexpr int kFrames = 300;

// The scene of the benchmark, spread over the camera's view (20 x 11.25 units) or far from it.
void buildScene(Engine& engine, bool inView) {
  // A fixed seed gives both benchmarks the same layout, as long as the order of the random calls
  // below stays the same in both.
  Random::seed(1);
  Scene& scene = engine.scene();
  auto* camera = scene.createObject("Main Camera")->addComponent<Camera>();
  camera->object().setTag("MainCamera");
  // Only the camera moves: at x = 1000 it sees roughly 990 to 1010, while the objects stay around
  // the origin, so both cases hold identical content.
  camera->object().setLocalPosition({inView ? 0.0f : 1000.0f, 0, -10});
  // Half the view's height: 2 x 5.625 = 11.25 units, and at 1280:720 that makes 20 units across.
  camera->orthographicSize = 5.625f;
  const char* sprites[] = {"sprites/props/crate.svg", "sprites/props/barrel.svg", "sprites/props/ball.svg"};
  for (int i = 0; i < kSprites; ++i) {
    Object* o = scene.createObject("Sprite");
    o->setLocalPosition({Random::range(-10.0f, 10.0f), Random::range(-5.6f, 5.6f), 0});
    o->setLocalRotationZ(Random::range(0.0f, 360.0f));
    o->setLocalScale(Vec3(Random::range(0.3f, 0.8f)));
    auto* sr = o->addComponent<SpriteRenderer>();
    sr->sprite = SpriteLibrary::global().get(sprites[i % 3]);
    // Texture cycles by 3 and order by 5, so sprites made one after another differ in both; i = 7
    // is a barrel at order 2.
    sr->sortingOrder = i % 5;
  }
  for (int i = 0; i < kLines; ++i) {
    auto* line = scene.createObject("Line")->addComponent<LineRenderer>();
    for (int p = 0; p < 8; ++p) line->positions.push_back({Random::range(-10.0f, 10.0f), Random::range(-5.6f, 5.6f), 0});
    line->width = 0.05f;
  }
  for (int i = 0; i < kParticleSystems; ++i) {
    Object* o = scene.createObject("Particles");
    o->setLocalPosition({Random::range(-8.0f, 8.0f), Random::range(-4.0f, 4.0f), 0});
    auto* fx = o->addComponent<ParticleSystem>();
    fx->stop();
    // Far longer than the run of 310 frames, about 5.2 s, so the particle count holds steady while
    // timing.
    fx->startLifetime = {1000, 1000};
    fx->startSpeed = {0.01f, 0.1f};
    fx->startSize = {0.1f, 0.3f};
    fx->spread = 360;
    fx->radius = 2;
    fx->maxParticles = kParticlesEach;
    fx->emit(kParticlesEach);
  }
}

void renderFrames(benchmark::State& state, bool inView) {
  setLogToStdout(false);
  registerRenderTypes(Registry::global());
  Engine engine(RAGDOLL_SOURCE_ASSETS);
  std::string error;
  auto module = RenderModule::open(true, 1280, 720, error);
  if (!module) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Taken before the move empties `module`; the engine owns the module from then on, so this
  // pointer is good only while the engine lives.
  RenderModule* render = module.get();
  engine.addModule(std::move(module));
  buildScene(engine, inView);
  for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60);  // rasterise every texture first

  std::vector<double> frameMs;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.frame(1.0f / 60);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Puts just the middle element in place, which is cheaper than a full sort but loses the frame
  // order. With 300 samples it is index 150, the upper of the two middle ones.
  std::nth_element(frameMs.begin(), frameMs.begin() + frameMs.size() / 2, frameMs.end());
  state.counters["median_ms"] = frameMs[frameMs.size() / 2];
  state.counters["drawn"] = render->renderer().stats().drawn;
  state.counters["culled"] = render->renderer().stats().culled;
  state.counters["batches"] = render->renderer().stats().batches;
}

void BM_RenderSceneInView(benchmark::State& state) { renderFrames(state, true); }
void BM_RenderSceneOutOfView(benchmark::State& state) { renderFrames(state, false); }

// A fixed count stops the library from choosing its own, so both cases simulate the same stretch
// of time.
BENCHMARK(BM_RenderSceneInView)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSceneOutOfView)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rd

BENCHMARK_MAIN();
