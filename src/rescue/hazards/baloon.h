#pragma once
// A thrown balloon on a hinge: it flies small (named "Bomb"), and the first body part or crate it
// touches it pins itself to at the touch point, inflates within about a second and rises gently,
// lifting what it holds (a frozen figure is let go). Spikes pop it.
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {
class Collider2D;
class HingeJoint2D;
class LineRenderer;
class SpriteRenderer;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class Baloon : public Behaviour {
public:
  static void describe(TypeBuilder<Baloon>& t);

  Ref<HingeJoint2D> thisHingeJoint;    // the pin; taken from the object when it starts
  Ref<LineRenderer> thisLinerenderer;  // the string
  Ref<SpriteRenderer> ThisSpriterend;  // may be absent
  SpritePtr baloonSprite;              // the inflated look
  Ref<Collider2D> thisCollider;        // the inflated shape
  Ref<Collider2D> thisCircleCollider;  // the flying shape
  TemplateRef ChildObj;                // the string's end, left on what it pinned to
  Ref<Object> holder;                  // that end, once pinned
  float t = 0;                         // seconds since it pinned on
  bool Collided = false;

  static constexpr float kFlyingScale = 0.2f;
  static constexpr float kLift = -0.8f;      // gravity scale once pinned
  static constexpr float kUpwardPush = 100;  // newtons, once, when it pins on

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void pinTo(Object& to, Vec2 at);
};

}  // namespace rd::rescue
