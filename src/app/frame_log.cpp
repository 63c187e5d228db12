/*
 * Times engine calls with a steady clock and writes the results as text lines to a file chosen at
 * construction. The run calls loadFirst once and then frame repeatedly; with no open file both
 * still pass the call on to the engine. The frame index and the start of a pending load carry over
 * from one frame to the next.
 */
#include "app/frame_log.h"

#include <cstdlib>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rd {
namespace {
// Set while the program starts, before main: "first" counts the whole start-up.
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

FrameLog::FrameLog() {
  const char* path = std::getenv("RAGDOLL_FRAME_LOG");
  // An empty value counts as unset. A file that cannot be opened also leaves the log off, and the
  // run goes on.
  if (!path || !*path) return;
  file_ = std::fopen(path, "w");
  if (!file_) logLine(std::string("Cannot open the frame log ") + path);
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

bool FrameLog::loadFirst(Engine& engine, const std::string& scene) {
  const auto start = std::chrono::steady_clock::now();
  const bool loaded = engine.loadSceneNow(scene);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  if (file_) std::fprintf(file_, "load %.3f %s\n", spent.count(), scene.c_str());
  return loaded;
}

void FrameLog::frame(Engine& engine, float dt) {
  if (!file_) {
    engine.frame(dt);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  engine.frame(dt);
  const auto end = std::chrono::steady_clock::now();
  // Taken before any writing or sleeping, so neither counts as frame time.
  const std::chrono::duration<double, std::milli> spent = end - start;
  const char* scene = engine.scene().name().c_str();
  if (index_ == 0) {
    const std::chrono::duration<double, std::milli> sinceStart = end - kProcessStart;
    std::fprintf(file_, "first %.3f %s\n", sinceStart.count(), scene);
  }
  std::fprintf(file_, "frame %ld %.3f %s\n", index_++, spent.count(), scene);
  // The mark is set once per load: if frame 10 ends with a load pending and frame 14 without,
  // "ready" is the time between those two ends.
  if (engine.sceneLoadPending() && !loadSince_) loadSince_ = end;
  if (!engine.sceneLoadPending() && loadSince_) {
    const std::chrono::duration<double, std::milli> ready = end - *loadSince_;
    std::fprintf(file_, "ready %.3f %s\n", ready.count(), scene);
    loadSince_.reset();
  }
  // Played in real time, as in a window, so a load's worker has the wall time it would have there.
  std::this_thread::sleep_until(start + std::chrono::duration<double>(dt));
}

}  // namespace rd
