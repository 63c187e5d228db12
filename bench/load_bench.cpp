// One scene's loads with all of the game's layers, drawing with the software renderer at 1280x720:
//   load_bench CACHE_FOLDER SCENE [SCENE...]   (CACHE_FOLDER "-": no sprite cache on disk)
// For each scene, in this order, in one process: its first load and first drawn frame, then a load
// of another scene and this one again (a warm load: what was read once is kept in memory). Run it
// once a scene in a fresh process (bench/scene_load.sh does) for first loads that share nothing.
// Prints "scene first_load_ms first_frame_ms warm_load_ms warm_frame_ms" (wall time).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/raster_disk_cache.h"
#include "platform/services/settings_store.h"

#include "game_frames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <class F>
double wallMs(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: load_bench CACHE_FOLDER|- SCENE [SCENE...]\n");
    return 2;
  }
  rd::setLogToStdout(false);
  if (std::strcmp(argv[1], "-") != 0) rd::RasterDiskCache::global().open(argv[1]);
  rd::registerAllTypes();
  rd::Random::seed(1);
  rd::openSettings("");
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  std::string error;
  if (!bench::addLayersWithDrawing(engine, error)) {
    std::fprintf(stderr, "load_bench: %s\n", error.c_str());
    return 1;
  }
  rd::LogCapture log;
  for (int i = 2; i < argc; ++i) {
    const std::string scene = argv[i];
    bool ok = true;
    const double firstLoad = wallMs([&] { ok = engine.loadSceneNow(scene); });
    if (!ok) {
      std::fprintf(stderr, "the scene \"%s\" did not load: %s\n", scene.c_str(), log.text().c_str());
      return 1;
    }
    const double firstFrame = wallMs([&] { engine.frame(kFrame); });
    const std::string other = scene == "Start" ? "MainMenu" : "Start";
    engine.loadSceneNow(other);
    engine.frame(kFrame);
    const double warmLoad = wallMs([&] { engine.loadSceneNow(scene); });
    const double warmFrame = wallMs([&] { engine.frame(kFrame); });
    std::printf("%s %.1f %.1f %.1f %.1f\n", scene.c_str(), firstLoad, firstFrame, warmLoad, warmFrame);
  }
  engine.shutdown();
  return 0;
}
