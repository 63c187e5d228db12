#pragma once
// A vehicle part held on by a fixed joint that a hard knock breaks: a contact faster than 6 units
// per second with anything but another vehicle's part ("Vechicle") sets the part loose, for good.
#include <string_view>

#include "platform/core/registry.h"

namespace rd {

class FixedJoint2D;
class RigidBody2D;

namespace Items {

class Up : public Behaviour {
public:
  static void describe(TypeBuilder<Up>& t);

  Ref<FixedJoint2D> _joint;  // the joint holding the part, found on the first frame
  Ref<RigidBody2D> _body;    // the part's body, found on the first frame

  static constexpr float kBreakSpeed = 6;  // units per second of relative speed, exceeded to break

  // Whether a contact at this relative speed with an object of this tag breaks the joint.
  static bool breaks(float relativeSpeed, std::string_view otherTag);

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace Items
}  // namespace rd
