/*
 * Holds the runner's tuning tables and the lookups on them. Level, entry and last-group numbers
 * are clamped before they index a table, so a number out of range reads the nearest cell. Choosing
 * the next entry is the one step that draws on the shared random.
 */
#include "runner/spawn_table.h"

#include <algorithm>

#include "platform/core/random.h"
#include "runner/rounding.h"

namespace rd::runner {

namespace {

const std::array<DifficultyLevel, kLevelCount> kLevels{{
    {{9, 8.8f, 7, 6.5f, 9.2f, 8.8f, 7, 6, 8.7f, 8, 6.2f}, 2.0f, 0.5f},
    {{7, 6.8f, 5, 4.5f, 7.2f, 6.8f, 5, 4, 6.7f, 6, 4.2f}, 2.5f, 0.7f},
    {{5, 4.8f, 3, 2.5f, 5.2f, 4.8f, 3, 2, 4.7f, 4, 2.2f}, 3.0f, 0.9f},
    {{4.5f, 4.3f, 2.5f, 2, 4.7f, 4.3f, 2.5f, 1.5f, 4.2f, 3.5f, 1.7f}, 3.5f, 1.2f},
}};

// Entries 0 to 2 are the opening groups, still on screen when the first random one is chosen.
const std::array<float, kPoolSize> kFirstDelays{18, 18, 18, 18, 18, 18, 18, 18, 17.6f, 17.6f,
                                                18, 18, 17.6f, 18, 18, 18, 18, 18, 17.6f, 17.6f};

// Rows: new group 1-3, 4-8, 9-10; columns: the last-born group 1 to 10.
const int kDelaySlots[3][kGroupCount] = {
    {3, 3, 1, 2, 2, 0, 2, 1, 0, 1},
    {7, 7, 5, 6, 6, 4, 6, 5, 4, 4},
    {10, 10, 9, 10, 10, 8, 10, 9, 8, 8},
};

}  // namespace

const DifficultyLevel& difficultyLevel(int level) { return kLevels[std::clamp(level, 1, kLevelCount) - 1]; }

float firstSpawnDelay(int entry) { return kFirstDelays[std::clamp(entry, 0, kPoolSize - 1)]; }

// Group 5 after group 6 takes the second row, sixth column, which gives 4 and so t4 of the level.
int delaySlot(int newGroup, int lastGroup) {
  const int row = newGroup <= 3 ? 0 : newGroup <= 8 ? 1 : 2;
  return kDelaySlots[row][std::clamp(lastGroup, 1, kGroupCount) - 1];
}

int pickInactiveEntry(const std::function<bool(int)>& isActive) {
  bool anyFree = false;
  // This scan must come first: with a full pool the drawing loop below would never end.
  for (int i = 0; i < kPoolSize && !anyFree; ++i) anyFree = !isActive(i);
  if (!anyFree) return -1;
  for (;;) {
    // Rounding keeps the draw within 0 to 19, a valid entry; 12.5 gives 12.
    const int entry = static_cast<int>(roundHalfEven(Random::range(0.0f, float(kPoolSize - 1))));
    if (!isActive(entry)) return entry;
  }
}

}  // namespace rd::runner
