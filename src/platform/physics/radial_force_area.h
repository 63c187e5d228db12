#pragma once
// A radial force area: while enabled, every step it pushes the dynamic bodies that overlap the
// trigger colliders on its object away from the object's position (a negative force pulls them
// in). Grenades and TNT switch one on for the moment of the blast.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace rd {

class RadialForceArea2D : public Component {
public:
  enum class Falloff { Constant, InverseLinear, InverseSquared };
  static void describe(TypeBuilder<RadialForceArea2D>& t);

  float forceMagnitude() const { return forceMagnitude_; }
  void setForceMagnitude(float newtons) { forceMagnitude_ = newtons; }
  Falloff falloff() const { return falloff_; }
  void setFalloff(Falloff falloff) { falloff_ = falloff; }

  void onEnable() override;
  void onDisable() override;

  // --- for the physics layer: once before each step ---
  void applyForces();

private:
  float forceMagnitude_ = 10.0f;  // newtons at distance 1 (or anywhere, with Constant)
  Falloff falloff_ = Falloff::InverseLinear;
  float distanceScale_ = 1.0f;    // distances are multiplied by this before the falloff
};

template <>
struct EnumNames<RadialForceArea2D::Falloff> {
  static const std::vector<std::string>& names();
};

}  // namespace rd
