#pragma once
// The player's figure: a press on it starts the aim, dragging turns the throwing arm along the drag
// and fills the power bar, and the release throws the selected knife, balloon or grenade along the
// arm with a strength set by the drag's length. Facing left (x scale below 0) it only aims within
// the left-hand arc.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd {
class LineRenderer;
class SpriteRenderer;
}  // namespace rd

namespace rd::rescue {

class GameManager;

class PlayerController : public Behaviour {
public:
  static void describe(TypeBuilder<PlayerController>& t);

  TemplateRef ArrowMold, BaloonMold, Granade;
  Ref<Object> touchCircleBegin, touchCircleEnd;  // markers at the drag's start and current point
  Ref<LineRenderer> touchesLineRenderer;         // taken from touchCircleEnd on the first frame
  Vec2 startPosition{0}, endPosition{0};         // world units
  float length = 0;                              // launch strength, 0 to 1
  Ref<Object> aimObject;                         // the throwing arm
  Ref<Object> transformForArrow;                 // where throws start, turning with the arm
  Ref<Object> bowBody;
  Ref<Object> Aiming;                            // shown while aiming
  Ref<Object> ForceShow;                         // the power bar; its x scale is `length`
  Ref<GameManager> gameManager;
  Ref<Object> head;                              // looks along the drag
  Ref<SpriteRenderer> Head, Chest, Stomch, Hips, Leg, Foot, Hand, Elbow, Hand1, Elbow1, Leg1, Foot1;

  // Launch force factors (newtons at full strength) and what a drag must reach to throw.
  static constexpr float kKnifeForce = 120, kBaloonForce = 2400, kBombForce = 2400;
  static constexpr float kBaloonScale = 0.4f, kBombScale = 0.8f;
  static constexpr float kMinThrow = 0.2f;
  static constexpr float kDeadDrag = 1, kFullDrag = 6;  // world units: no strength up to 1, full at 6

  // Strength of a drag of `distance` world units.
  static float strength(float distance);

  void start() override;
  void update() override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

private:
  bool mirrored() const;
  void dress();
  void prepareAim();
  void fire();
  void launch(const TemplateRef& what, float scale, float force);

  int finger_ = -1;  // the finger that aims, -1 while idle
};

}  // namespace rd::rescue
