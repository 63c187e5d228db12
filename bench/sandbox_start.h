#pragma once
// How the sandbox benchmarks start: the game's types and settings, then the game's layers without
// drawing and the shipped "Game" scene one frame in, with its manager and spawn point found.
#include <cstdio>

#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/services/settings_store.h"
#include "sandbox/manger.h"

#include "game_frames.h"

namespace bench {

// Before the engine is made: the registry, a fixed random seed and an in-memory store.
inline void prepareGame() {
  rd::setLogToStdout(false);
  rd::registerAllTypes();
  rd::Random::seed(1);
  rd::openSettings("");
}

// The sandbox one frame in; null (with a line on stderr) when it cannot be started.
inline rd::Manger* startSandbox(rd::Engine& engine) {
  addLayersWithoutDrawing(engine);
  rd::LogCapture log;
  if (!engine.loadSceneNow("Game")) {
    std::fprintf(stderr, "the scene \"Game\" did not load: %s\n", log.text().c_str());
    return nullptr;
  }
  engine.frame(1.0f / 60.0f);
  rd::Manger* manager = rd::Manger::intence.get();
  if (!manager || !manager->SpawnPostion) {
    std::fprintf(stderr, "the scene \"Game\" has no manager with a spawn point\n");
    return nullptr;
  }
  return manager;
}

}  // namespace bench
