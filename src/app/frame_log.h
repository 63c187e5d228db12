#pragma once
// Frame times for load benchmarks: with RAGDOLL_FRAME_LOG=FILE set, every frame of the run writes
// one line "frame <index> <milliseconds of wall time> <scene>" to FILE, the first frame also
// "first <milliseconds from the start of the process to the end of that frame> <scene>", a background
// scene load one line "ready <milliseconds from the frame that asked to the one that showed it> <scene>", and frames
// are paced to
// real time as in a window (a headless run otherwise races ahead of any background work). Off
// (and free) otherwise.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace rd {

class Engine;

class FrameLog {
public:
  // Opens the file named by RAGDOLL_FRAME_LOG; does nothing when it is not set.
  FrameLog();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  bool on() const { return file_ != nullptr; }
  // Loads the first scene at once, writing "load <milliseconds> <scene>" when the log is on.
  bool loadFirst(Engine& engine, const std::string& scene);
  // Runs one engine frame of `dt` seconds, timing it when the log is on.
  void frame(Engine& engine, float dt);

private:
  std::FILE* file_ = nullptr;
  long index_ = 0;
  std::optional<std::chrono::steady_clock::time_point> loadSince_;  // end of the frame that asked
};

}  // namespace rd
