#pragma once
// A thrown balloon: it flies small, ties itself with a 2-unit string to the first body part,
// crate, TNT or ball it touches, inflates over about twenty seconds and rises, lifting what it is
// tied to (a frozen figure is let go). Spikes pop it.
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {
class Collider2D;
class LineRenderer;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class Baloon2 : public Behaviour {
public:
  static void describe(TypeBuilder<Baloon2>& t);

  Ref<LineRenderer> thisLinerenderer;   // the string
  SpritePtr baloonSprite;               // the inflated look
  Ref<Collider2D> BulletCollider;       // the flying shape
  Ref<Collider2D> BaloonCollider;       // the inflated shape
  TemplateRef Emptyobj;                 // the string's end, left on what it tied to
  Ref<Object> incomingObjpt;            // that end, once tied
  float t = 0;
  bool Collided = false;

  static constexpr float kFlyingScale = 0.15f;
  static constexpr float kString = 2;          // world units
  static constexpr float kLift = -20;          // gravity scale once tied
  static constexpr float kInflateSeconds = 20;

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void tie(Object& to, Vec2 at);
};

}  // namespace rd::rescue
