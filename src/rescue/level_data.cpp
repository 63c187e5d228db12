/*
 * Finds a level's entry by its scene name with a search from the front of the table, and derives
 * the level number from the place of the entry found.
 */
#include "rescue/level_data.h"

#include <algorithm>

namespace rd::rescue {

void LevelData::describe(RecordBuilder<LevelData>& r) {
  r.field("Scene", &LevelData::Scene)
      .field("KnifeForLevel", &LevelData::KnifeForLevel)
      .field("BaloonForLevel", &LevelData::BaloonForLevel)
      .field("BombForLevel", &LevelData::BombForLevel)
      .field("Info", &LevelData::Info);
}

void MyScriptableObjectClass::describe(TypeBuilder<MyScriptableObjectClass>& t) {
  t.field("objectName", &MyScriptableObjectClass::objectName).field("Levels", &MyScriptableObjectClass::Levels);
}

const LevelData* MyScriptableObjectClass::entryFor(const std::string& scene) const {
  auto it = std::find_if(Levels.begin(), Levels.end(), [&](const LevelData& d) { return d.Scene == scene; });
  // The pointer leads into Levels itself, so it holds only while that vector is not changed. If
  // two entries name the same scene, the first one counts.
  return it == Levels.end() ? nullptr : &*it;
}

int MyScriptableObjectClass::levelNumber(const std::string& scene) const {
  const LevelData* entry = entryFor(scene);
  // The distance from the front plus one: the third entry lies 2 past data() and gives 3, which
  // leaves 0 free for "not found".
  return entry ? static_cast<int>(entry - Levels.data()) + 1 : 0;
}

}  // namespace rd::rescue
