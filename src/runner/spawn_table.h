#pragma once
// The runner's difficulty: the four levels (spawn delays, scrolling speed, animation speed), which
// pool entry comes next and how long after the last one. Pure functions of the tables, so the
// controller stays a sequence of steps and tests can read the timing on a seeded random.
#include <array>
#include <functional>

namespace rd::runner {

inline constexpr int kPoolSize = 20;    // two objects of each of the ten groups
inline constexpr int kGroupCount = 10;  // "Group1" to "Group10"
inline constexpr int kDelayCount = 11;  // t0 to t10 of a level
inline constexpr int kLevelCount = 4;

struct DifficultyLevel {
  std::array<float, kDelayCount> timeRespawn;  // seconds, t0 to t10
  float speedRunDown;                          // units per second the groups scroll down
  float animationSpeed;                        // times the authored speed of the groups' animations
};

// Level 1 to 4; a number outside that range gives the nearest level.
const DifficultyLevel& difficultyLevel(int level);

// The group number (1 to 10) of a pool entry: entries i and i + 10 are the same group.
inline int groupOf(int entry) { return entry % kGroupCount + 1; }

// Seconds before the first random group of a run, by pool entry.
float firstSpawnDelay(int entry);

// Which of t0..t10 separates a new group from the last-born one (group numbers 1 to 10).
int delaySlot(int newGroup, int lastGroup);

// A pool entry drawn as a float from 0 to 19, rounded half to even, until it is an inactive one
// (so entries 0 and 19 come half as often); -1 at once when every entry is active.
int pickInactiveEntry(const std::function<bool(int)>& isActive);

}  // namespace rd::runner
