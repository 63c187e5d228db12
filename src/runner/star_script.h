#pragma once
// A star of the burst shown at every 100 of distance: each time it is shown it flies off at a random
// upward speed and angle, spinning, and when hidden it goes back to where it was authored.
#include "platform/core/registry.h"
#include "platform/physics/rigid_body.h"

namespace rd::runner {

class StarScript : public Behaviour {
public:
  Ref<RigidBody2D> rg2D;  // its own body, found when created
  Vec3 m_originalPos{0.0f};

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

private:
  bool remembered_ = false;
};

}  // namespace rd::runner
