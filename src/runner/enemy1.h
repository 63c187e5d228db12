#pragma once
// An enemy part of a group: it spins, may circle a centre, or follows another part as its shadow.
#include "platform/core/registry.h"

namespace rd::runner {

class Enemy1 : public Behaviour {
public:
  static void describe(TypeBuilder<Enemy1>& t);

  float m_rotateSpeed = 1.2f;  // times 180 degrees per second
  float m_direction = -1;      // -1 clockwise, 1 counter-clockwise
  Ref<Object> target;          // the centre it circles
  Ref<Object> entity;          // the part it shadows
  float speedRotateAroundAnObject = 1;  // degrees per second round `target`
  bool rotatingAroundAnObject = false;
  bool isShadow = false;

  void update() override;
};

}  // namespace rd::runner
