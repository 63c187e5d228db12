#pragma once
// A ramp that changes its shape once the player's vehicle reaches its trigger: the first collider
// is the ramp before, the second after (for example a flat lid that springs up into a kicker).
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class PolygonCollider2D;
}  // namespace rd

namespace rd::crash {

class Rampa : public Behaviour {
public:
  static void describe(TypeBuilder<Rampa>& t);

  static constexpr int kPlayerLayer = 9;

  std::vector<Ref<PolygonCollider2D>> _rampa;  // the shape before, the shape after

  void start() override;
  void update() override;
  void onTriggerEnter(Collider2D& other) override;

private:
  void setShape(bool after);
  bool reached_ = false;  // the vehicle arrived; the shape changes on the next update
};

}  // namespace rd::crash
