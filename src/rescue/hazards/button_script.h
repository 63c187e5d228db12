#pragma once
// A pressure plate: a body part, a ball or a balloon entering it presses it for good, and its gate
// slides from where it stood to `movePos` within one second.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
}

namespace rd::rescue {

class buttonScript : public Behaviour {
public:
  static void describe(TypeBuilder<buttonScript>& t);

  Ref<Object> Door;       // the gate it moves
  Vec3 movePos{0};        // where the gate goes, world units
  Vec3 startpos{0};       // where the gate stood when the plate started, world units
  Ref<Object> image2;     // the pressed plate's picture
  bool MoveSpike = false; // pressed
  float t = 0;            // seconds since pressed

  static constexpr float kTravelSeconds = 1;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rd::rescue
