#pragma once
// The level selection scene: lays out the level icons in the order of `listLevel`, and the back
// key quits. It also owns the progress table that every kids scene reads: row N is level N, column
// 0 its lock state (1 locked, 0 open), column 1 its best star count. Every level, 1 to 20, is kept
// in the store under "LevelState"+N and "LevelStar"+N, so the last five keep their stars over a
// restart and open one after the other like the rest; rows never loaded stay open with no stars.
#include <array>
#include <vector>

#include "platform/core/registry.h"

namespace rd::kids {

class LevelController : public Behaviour {
public:
  static void describe(TypeBuilder<LevelController>& t);

  static constexpr int kRows = 100, kColumns = 3;
  static constexpr int kLockColumn = 0, kStarColumn = 1;
  inline static std::array<std::array<int, kColumns>, kRows> levelInfo{};
  static constexpr int kLevelCount = 20;
  inline static int numberlevel = kLevelCount;  // levels whose rows the store keeps
  inline static bool loaded = false;   // the table has been read from the store this run

  // Rebuilds the table from the store: zero-filled, then rows 1 to `numberlevel`; level 1 is open.
  static void loadProgress();
  // Reads the store once, for scenes reached without the kids entry scene.
  static void ensureLoaded();
  // The cell of row `row`; null, with one log line naming `who`, for a row outside the table.
  static int* cell(int row, int column, const Component& who);
  // Whether level `id` may be played: a row of the table whose lock column is 0.
  static bool isOpen(int id, const Component& who);

  std::vector<TemplateRef> listLevel;  // the level icons, in order

  void start() override;
  void update() override;
};

}  // namespace rd::kids
