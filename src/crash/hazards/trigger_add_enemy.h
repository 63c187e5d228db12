#pragma once
// A trigger across the track that brings a stretch of the level into play: its group of stickmen
// or props stays hidden until the player's vehicle drives in, and shows for good then.
// OnChildren switches the listed bodies' simulation on or off (for an animation or a button).
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class Object;
}  // namespace rd

namespace rd::crash {

class TriggerAddEnemy : public Behaviour {
public:
  static void describe(TypeBuilder<TriggerAddEnemy>& t);

  static constexpr int kPlayerLayer = 9;

  Ref<Object> _target;        // the group brought in
  std::vector<Ref<Object>> t;  // objects whose bodies OnChildren switches

  void OnChildren(bool simulated);

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider2D& other) override;

private:
  bool arrived_ = false;  // the vehicle drove in; the group shows on the next update
};

}  // namespace rd::crash
