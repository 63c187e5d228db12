#pragma once
// One level icon of the selection scene: on its first frame it reads its row of the progress table
// and shows either the lock, or the open frame with the level's number and its row of stars.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd::kids {

class LevelDetail : public Behaviour {
public:
  static void describe(TypeBuilder<LevelDetail>& t);

  int id = 0;                 // level number
  Ref<Object> levelOpen;      // the icon's frame (a sprite renderer)
  Ref<Object> leveId;         // its number
  Ref<Object> starGot;        // its row of stars
  std::vector<SpritePtr> listStar;  // by star count
  SpritePtr numberLevel, lockLevel, unLockLevel;
  int locked = 1;             // 1 locked, 0 open, as read
  int star = 0;               // best star count, as read

  void start() override;
};

}  // namespace rd::kids
