#pragma once
// What a collision callback receives, always from the receiver's side: `collider`, `object` and
// `rigidbody` are the other party; normals point from the other collider towards the receiver.
#include <vector>

#include "platform/core/math.h"

namespace rd {

class Collider2D;
class Object;
class RigidBody2D;

struct ContactPoint2D {
  Vec2 point{0.0f};   // world, between the two surfaces
  Vec2 normal{0.0f};  // unit, from the other collider towards this one
  float separation = 0.0f;  // negative while the shapes overlap
};

struct Collision2D {
  Collider2D* collider = nullptr;     // the other collider
  Object* object = nullptr;           // the other collider's object
  RigidBody2D* rigidbody = nullptr;   // the other collider's body; null when it is static
  Collider2D* ownCollider = nullptr;  // the receiver's collider that was touched
  RigidBody2D* ownRigidbody = nullptr;
  std::vector<ContactPoint2D> contacts;  // empty on exit
  // The other body's velocity minus the receiver's, taken before the solver resolved the contact.
  Vec2 relativeVelocity{0.0f};
};

}  // namespace rd
