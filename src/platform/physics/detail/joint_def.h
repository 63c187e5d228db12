#pragma once
// The part of every Box2D joint definition that comes from the two bodies: which bodies, where the
// anchors sit in each, and whether the joined bodies still collide.
#include "platform/physics/detail/world.h"

namespace rd::physics_detail {

// `Bodies` is a joint's Joint2D::Bodies, which only the joints themselves may name.
template <class Def, class Bodies>
Def jointDef(const Bodies& b) {
  Def def;
  def.bodyA = b.first;
  def.bodyB = b.second;
  def.localAnchorA = toB2(b.firstAnchor);
  def.localAnchorB = toB2(b.secondAnchor);
  def.collideConnected = b.collide;
  return def;
}

}  // namespace rd::physics_detail
