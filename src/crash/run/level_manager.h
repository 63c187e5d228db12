#pragma once
// The level placer of the run scene: puts the level template chosen under "curLevel" at the origin
// as the scene is created, so the level exists before anything reaches its first frame.
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class LevelManager : public Behaviour {
public:
  static void describe(TypeBuilder<LevelManager>& t);

  std::vector<TemplateRef> levels;
  Ref<Object> _level;
  int curLevel = 0;

  void AddLevel(int index);

  void awake() override;
};

}  // namespace rd::crash
