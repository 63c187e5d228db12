#pragma once
// A distance joint: keeps the anchors `distance` apart, or at most that far with maxDistanceOnly
// (a rope). With autoConfigureDistance the distance is what it is when the joint is made.
#include "platform/physics/joint.h"

namespace rd {

class DistanceJoint2D : public Joint2D {
public:
  static void describe(TypeBuilder<DistanceJoint2D>& t);

  float distance() const { return distance_; }
  void setDistance(float units);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void setAutoConfigureDistance(bool on);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void setMaxDistanceOnly(bool on);

protected:
  b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
  void applyLength() const;

  float distance_ = 1.0f;  // units
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace rd
