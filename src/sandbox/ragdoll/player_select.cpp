/*
 * Selects a ragdoll by a tap on this object's collider. On the first frame start finds the manager
 * and the parent's walk controller and switches the controller off; update tests each new press
 * and, on a hit, tells the manager before it switches the controller on.
 */
#include "sandbox/ragdoll/player_select.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_module.h"
#include "sandbox/manger.h"
#include "sandbox/ragdoll/movement_stick.h"

namespace rd {

namespace {
void showArrow(MovementStick& movement, bool shown) {
  if (Object* arrow = movement.Arrow.get()) arrow->setActive(shown);
}
}  // namespace

void PlayerSelect::describe(TypeBuilder<PlayerSelect>& t) {
  t.field("manger", &PlayerSelect::manger).field("movement", &PlayerSelect::movement);
}

void PlayerSelect::start() {
  manger = Manger::intence.get();
  Object* ragdoll = object().parent();
  movement = ragdoll ? ragdoll->getComponent<MovementStick>() : nullptr;
  if (!movement) {
    logLine("PlayerSelect: " + object().path() + " has no MovementStick on its parent to select");
    return;
  }
  showArrow(*movement, false);
  movement->setEnabled(false);
}

void PlayerSelect::update() {
  // A press on a screen button (the pad over a crowd) is not a tap on the world.
  if (!input().pointerDown(0) || uiConsumedPointer()) return;
  Manger* m = manger.get();
  MovementStick* walk = movement.get();
  Camera* camera = Camera::main();
  if (!m || !walk || !camera) return;
  const Vec3 world = camera->screenToWorld(input().pointerPosition());
  // A ray of no length: the collider under the finger.
  RaycastHit2D hit = Physics2D::of(engine()).raycast({world.x, world.y}, Vec2(0.0f), 0.0f);
  // The collider must sit on this very object: a tap on another part of the same ragdoll selects
  // nothing.
  if (!hit || &hit.collider->object() != &object()) return;
  // The manager comes first because a sandbox MovementStick disables itself and hides its arrow on
  // the ChangePlayer event; if that were raised after the next two lines, the chosen ragdoll would
  // be switched off too.
  m->ChangeMainPlayer(object().parent());
  walk->setEnabled(true);
  showArrow(*walk, true);
}

}  // namespace rd
