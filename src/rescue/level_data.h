#pragma once
// The rescue levels' data asset: one entry per level with the throwables it gives. It sits on one
// object of every level scene (the template "rescue/level_data"), so all levels share one table.
// An entry names its scene, so a level finds its own entry wherever it stands in the build list;
// the table's order is the order of the levels (level 1 first).
#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd::rescue {

struct LevelData {
  std::string Scene;       // the level's scene name
  int KnifeForLevel = 0;   // knives (arrows) to throw
  int BaloonForLevel = 0;  // balloons
  int BombForLevel = 0;    // grenades
  std::string Info;        // a designer's note, not read by the game

  static void describe(RecordBuilder<LevelData>& r);
};

class MyScriptableObjectClass : public Behaviour {
public:
  static void describe(TypeBuilder<MyScriptableObjectClass>& t);

  std::string objectName = "GameData";
  std::vector<LevelData> Levels;

  // The entry of the level scene `scene`; null when the table has none.
  const LevelData* entryFor(const std::string& scene) const;
  // 1 for the first level of the table, 0 when `scene` is not a level.
  int levelNumber(const std::string& scene) const;
};

}  // namespace rd::rescue
