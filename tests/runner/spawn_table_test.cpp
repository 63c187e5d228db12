// The runner's timing: the draw of the next group, the delay tables and the rounding of scores.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/random.h"
#include "runner/rounding.h"
#include "runner/spawn_table.h"

namespace rd::runner {
namespace {

// 12.5 goes down to 12 but 13.5 up to 14. For -0.5 the result may be a negative zero, which still
// compares equal to 0.
TEST(RunnerRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float in, out;
  } cases[] = {{12.5f, 12}, {13.5f, 14}, {0.5f, 0}, {1.5f, 2}, {37.4f, 37}, {37.6f, 38}, {0, 0}, {499.5f, 500},
               {500.5f, 500}, {-0.5f, 0}, {-1.5f, -2}};
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// Both arguments are group numbers from 1 to 10, not pool indices, and their order matters: the
// new group comes first.
TEST(RunnerSpawnTable, DelaySlotsFollowTheNewAndTheLastBornGroup) {
  struct Case {
    int newGroup, lastGroup, slot;
  } cases[] = {{2, 6, 0}, {1, 1, 3}, {3, 10, 1}, {4, 1, 7}, {8, 3, 5}, {6, 9, 4}, {5, 10, 4},
               {9, 1, 10}, {10, 6, 8}, {9, 8, 9}, {10, 10, 8}, {7, 7, 6}};
  for (const Case& c : cases) EXPECT_EQ(delaySlot(c.newGroup, c.lastGroup), c.slot) << c.newGroup << " after " << c.lastGroup;
}

TEST(RunnerSpawnTable, LevelsStepUpSpeedAndShortenDelays) {
  struct Case {
    int level;
    float t0, t7, t10, speed, animation;
  } cases[] = {{1, 9, 6, 6.2f, 2, 0.5f}, {2, 7, 4, 4.2f, 2.5f, 0.7f}, {3, 5, 2, 2.2f, 3, 0.9f},
               {4, 4.5f, 1.5f, 1.7f, 3.5f, 1.2f}};
  for (const Case& c : cases) {
    const DifficultyLevel& l = difficultyLevel(c.level);
    EXPECT_FLOAT_EQ(l.timeRespawn[0], c.t0) << c.level;
    EXPECT_FLOAT_EQ(l.timeRespawn[7], c.t7) << c.level;
    EXPECT_FLOAT_EQ(l.timeRespawn[10], c.t10) << c.level;
    EXPECT_FLOAT_EQ(l.speedRunDown, c.speed) << c.level;
    EXPECT_FLOAT_EQ(l.animationSpeed, c.animation) << c.level;
  }
  // Each pair is a pool entry and its delay in seconds, kept as floats to share one array, hence
  // the cast back to int.
  const float firsts[][2] = {{3, 18}, {8, 17.6f}, {9, 17.6f}, {12, 17.6f}, {13, 18}, {18, 17.6f}, {19, 17.6f}};
  for (auto& f : firsts) EXPECT_FLOAT_EQ(firstSpawnDelay(static_cast<int>(f[0])), f[1]) << f[0];
}

// With the seed fixed the draws repeat exactly. 38000 of them give about 1000 for each end and
// 2000 for each entry between.
TEST(RunnerSpawnTable, ThePickSkipsActiveEntriesAndTheEndsComeHalfAsOften) {
  Random::seed(7);
  std::array<int, kPoolSize> counts{};
  constexpr int kDraws = 38000;
  // The callback tells whether an entry is active; answering false leaves the whole pool open to
  // the draw.
  for (int i = 0; i < kDraws; ++i) ++counts[pickInactiveEntry([](int) { return false; })];
  // 19 units of range: the two ends own half a unit each, every other entry a whole one.
  EXPECT_NEAR(counts[0], kDraws / 38.0, 150);
  EXPECT_NEAR(counts[19], kDraws / 38.0, 150);
  for (int i = 1; i < 19; ++i) EXPECT_NEAR(counts[i], kDraws / 19.0, 250) << i;

  // With two entries open, one at an end and one inside, the draw must never return a blocked one.
  for (int i = 0; i < 200; ++i) {
    const int entry = pickInactiveEntry([](int e) { return e != 0 && e != 13; });
    EXPECT_TRUE(entry == 0 || entry == 13) << entry;
  }
  // A full pool has to give -1 rather than search without end, so callers must check for it before
  // indexing.
  EXPECT_EQ(pickInactiveEntry([](int) { return true; }), -1);
}

}  // namespace
}  // namespace rd::runner
