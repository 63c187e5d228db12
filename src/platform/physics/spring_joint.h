#pragma once
// A spring joint: pulls the anchors towards `distance` apart with the given frequency and damping.
#include "platform/physics/joint.h"

namespace rd {

class SpringJoint2D : public Joint2D {
public:
  static void describe(TypeBuilder<SpringJoint2D>& t);

  float distance() const { return distance_; }
  void setDistance(float units);
  void setAutoConfigureDistance(bool on) { autoConfigureDistance_ = on; }
  void setSpring(float frequency, float dampingRatio);

protected:
  b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
  float distance_ = 1.0f;  // units, the rest length
  bool autoConfigureDistance_ = true;
  float frequency_ = 1.0f;  // Hz
  float dampingRatio_ = 0.0f;
};

}  // namespace rd
