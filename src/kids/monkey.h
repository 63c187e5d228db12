#pragma once
// The monkey: in a level it waits for its fruit; in a menu it is also a big button, and a tap that
// ends on it (within 1.8 units of the world origin, where the monkey sits) opens the game choice.
#include "platform/core/registry.h"

namespace rd {
class Animator;
}

namespace rd::kids {

inline constexpr const char* kChooseGameScene = "ChooseGame";

class Monkey : public Behaviour {
public:
  static void describe(TypeBuilder<Monkey>& t);

  inline static int state = 0;  // the monkey's mood, for the scene data
  Ref<Animator> animator;

  static constexpr float kReach = 1.8f;  // world units from the origin, each way

  void SetState(int s) { state = s; }
  // Whether a world point is on the monkey.
  static bool MonkeyTouched(const Vec3& touchPosition);

  void awake() override;
  void update() override;

private:
  // The pixel where the first finger left the screen this frame (or the mouse button came up).
  bool releasedAt(Vec2& pixel) const;
};

}  // namespace rd::kids
