/*
 * Keeps one tractor and one rider running in the menu. The trigger hands the tractor's collider
 * object to the black fade, and RespawnTracktor, also registered by name, clears the old pair and
 * places a new one. zomb links the rounds: it holds the rider that the next respawn has to remove.
 */
#include "crash/camera/respawn_menu.h"

#include "crash/camera/cam_effect.h"
#include "crash/camera/camera_focus.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void RespawnMenu::describe(TypeBuilder<RespawnMenu>& t) {
  t.field("zomb", &RespawnMenu::zomb)
      .field("_point", &RespawnMenu::_point)
      .field("_zombie", &RespawnMenu::_zombie)
      .field("_tractor", &RespawnMenu::_tractor)
      .method("RespawnTracktor", &RespawnMenu::RespawnTracktor);
}

void RespawnMenu::start() {
  // A rider already set in the scene counts as the first pair, so nothing is placed on top of it.
  if (!zomb) placeNewPair();
}

void RespawnMenu::onTriggerEnter(Collider2D& other) {
  if (!other.object().compareTag(kVehicleTag)) return;
  if (auto* fade = scene().findObjectOfType<CamEffect>()) fade->PlayScreenBlack(&other.object());
  else warn(*this, "no CamEffect in the scene; the tractor drives on");
}

void RespawnMenu::RespawnTracktor(Object* tractor) {
  if (Object* rider = zomb.get()) scene().destroy(rider);
  zomb = nullptr;
  // The object passed in may be a child that carries the collider, so the destroy starts from the
  // root of its tree.
  if (tractor) scene().destroy(tractor->root());
  placeNewPair();
}

void RespawnMenu::placeNewPair() {
  Object* point = _point.get();
  if (!point) {
    warn(*this, "no start point; no tractor is placed");
    return;
  }
  Vec3 at = point->position();
  at.z = 0;
  Object* tractor = spawn(*this, _tractor, at);
  if (!tractor) return;
  if (auto* focus = scene().findObjectOfType<CameraFocus>()) {
    // The camera follows the part that carries the polygon collider, or the tractor's root when
    // there is none.
    auto* body = tractor->getComponentInChildren<PolygonCollider2D>(true);
    focus->FocusTarget = body ? &body->object() : tractor;
  }
  Object* seat = tractor->find(kSeatName);
  Object* rider = spawn(*this, _zombie, seat ? seat->position() : at);
  zomb = rider;
  if (rider) seatRider(*rider, *tractor);
}

void RespawnMenu::seatRider(Object& rider, Object& tractor) {
  auto* body = tractor.getComponent<RigidBody2D>();
  if (!body) {
    warn(*this, "the tractor's root has no rigid body; the rider rides free");
    return;
  }
  for (Joint2D* hold : rider.getComponentsInChildren<Joint2D>(true)) {
    // An enabled joint, or one that already has a body, holds the rider itself together and must
    // keep its partner.
    if (hold->enabled() || hold->connectedBody()) continue;
    // The body is set before the joint is switched on, so the joint is not enabled while it has no
    // partner.
    hold->setConnectedBody(body);
    hold->setEnabled(true);
  }
}

}  // namespace rd::crash
