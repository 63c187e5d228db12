#pragma once
// How the sandbox benchmarks start: the shipped "Game" scene one frame in, with its manager and
// spawn point found.
#include <cstdio>

#include "platform/core/engine.h"
#include "sandbox/manger.h"

#include "game_frames.h"

namespace bench {

// The sandbox one frame in; null (with a line on stderr) when it cannot be started.
inline rd::Manger* startSandbox(rd::Engine& engine) {
  if (!loadWithoutDrawing(engine, "Game")) return nullptr;
  engine.frame(1.0f / 60.0f);
  rd::Manger* manager = rd::Manger::intence.get();
  if (!manager || !manager->SpawnPostion) {
    std::fprintf(stderr, "the scene \"Game\" has no manager with a spawn point\n");
    return nullptr;
  }
  return manager;
}

}  // namespace bench
