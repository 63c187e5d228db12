#include "sandbox/ragdoll/free_body_parts.h"

#include "game/balance.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/manger.h"

namespace rd {

void FreeBodyParts::describe(TypeBuilder<FreeBodyParts>& t) {
  describeWornPart(t);
  t.field("IsFreeToPlay", &FreeBodyParts::IsFreeToPlay);
}

void FreeBodyParts::start() {
  if (takeSceneSettings()) IsFreeToPlay = true;
}

void FreeBodyParts::Damage() {
  if (f >= 0) {
    f = afterHit(f, h);
    showLayer(object().getComponent<SpriteRenderer>(), f);
    // Outside the sandbox a limb already stumbles once its skin is half gone.
    if (!IsFreeToPlay && f < 0.5f) loseBalance();
    return;
  }
  if (g < 0) return;
  g = afterHit(g, h);
  Object* inner = object().child(0);
  showLayer(inner ? inner->getComponent<SpriteRenderer>() : nullptr, g);
  if (g < 0.5f && IsFreeToPlay) loseBalance();
  if (g < 0) tearOff();
}

void FreeBodyParts::tearOff() {
  leaveStump();
  object().setActive(false);
}

void FreeBodyParts::leaveStump() {
  Manger* m = Manger::intence.get();
  auto* joint = object().getComponent<Joint2D>();
  RigidBody2D* from = joint ? joint->connectedBody() : nullptr;
  if (!m || m->Stump.empty() || !from) return;
  const Vec3 at = object().transformPoint(Vec3(joint->anchor(), 0.0f));
  if (Object* stump = spawn(*this, m->Stump, Vec3(at.x, at.y, object().position().z)))
    stump->setParent(&from->object(), true);
}

void FreeBodyParts::loseBalance() {
  if (auto* balance = object().getComponent<Balance>()) balance->loseForGood();
}

}  // namespace rd
