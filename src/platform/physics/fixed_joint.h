#pragma once
// A fixed joint: holds the two bodies in the pose they had when it was made; with a frequency
// above 0 it gives like a stiff spring.
#include "platform/physics/joint.h"

namespace rd {

class FixedJoint2D : public Joint2D {
public:
  static void describe(TypeBuilder<FixedJoint2D>& t);
  void setSpring(float frequency, float dampingRatio);

protected:
  b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
  float frequency_ = 0.0f;  // Hz, 0 rigid
  float dampingRatio_ = 0.0f;
};

}  // namespace rd
