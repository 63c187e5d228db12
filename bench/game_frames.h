#pragma once
// What the game-frame benchmarks share: how they start the game, the game's layers in its frame
// order, with or without the drawing ones, and the median, p99 and max of a run of frame times.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/modules.h"
#include "app/register_all.h"
#include "app/services_module.h"
#include "app/world_pointer_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/run_options.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"

namespace bench {

inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct Stats {
  double median = 0, p99 = 0, max = 0;
  double overBudget = 0;  // share of frames longer than 1/60 s
};

inline Stats summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const size_t p99 = std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99));
  const auto over = std::count_if(ms.begin(), ms.end(), [](double m) { return m > kFrameBudgetMs; });
  return {ms[ms.size() / 2], ms[p99], ms.back(), double(over) / double(ms.size())};
}

// The game's layers in the game's frame order (app/modules.cpp) without the render layer and the
// ads overlay, which only draw.
inline void addLayersWithoutDrawing(rd::Engine& engine) {
  engine.addModule(std::make_unique<rd::InputModule>());
  engine.addModule(std::make_unique<rd::ServicesModule>());
  engine.addModule(std::make_unique<rd::Physics2D>());
  engine.addModule(std::make_unique<rd::WorldPointerModule>());
  engine.addModule(std::make_unique<rd::UiModule>());
  engine.addModule(std::make_unique<rd::AudioModule>(true));
}

// Before the engine is made: the registry, a fixed random seed and an in-memory store.
inline void prepareGame() {
  rd::setLogToStdout(false);
  rd::registerAllTypes();
  rd::Random::seed(1);
  rd::openSettings("");
}

// The layers without drawing and `scene` loaded; false (with a line on stderr) when it does not load.
inline bool loadWithoutDrawing(rd::Engine& engine, const char* scene) {
  addLayersWithoutDrawing(engine);
  rd::LogCapture log;
  if (engine.loadSceneNow(scene)) return true;
  std::fprintf(stderr, "the scene \"%s\" did not load: %s\n", scene, log.text().c_str());
  return false;
}

// All of the game's layers, drawing with the software renderer at 1280x720 (or `width` x `height`).
inline bool addLayersWithDrawing(rd::Engine& engine, std::string& error, int width = 1280, int height = 720) {
  rd::RunOptions headless;
  headless.headless = true;
  headless.windowWidth = width;
  headless.windowHeight = height;
  return rd::addGameModules(engine, headless, error);
}

}  // namespace bench
