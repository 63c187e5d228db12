/*
 * Lets level pieces answer an arrow that enters their trigger, told apart from other colliders by
 * its object's name. Where an arrow is sent on, the old one is not moved: `fire` creates a new one
 * from a template, placed by one object and turned by another. The portals consume the arrow that
 * enters, while the one-use devices destroy themselves after acting. Each portal calls the other's
 * firing method directly, without going through its trigger handler, so a hand-over cannot bounce
 * back and forth.
 */
#include "rescue/weapons/arrow_devices.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "rescue/game_manager.h"
#include "rescue/hits.h"
#include "rescue/sound_control.h"

namespace rd::rescue {
namespace {

bool isArrow(Collider2D& c) { return nameHas(&c.object(), "Arrow"); }

// A fresh self-launching arrow at `at`'s position with `turn`'s rotation.
void fire(const Component& who, const TemplateRef& arrow, const Object* at, const Object& turn) {
  // A missing template or exit point gives a warning and no arrow; the callers carry on, so a
  // consumed arrow is then simply gone.
  if (arrow.empty() || !at) return warn(who, "no arrow or exit point to fire from");
  who.engine().instantiate(arrow.name, at->position(), turn.rotation());
}

}  // namespace

void ArrowShoot::describe(TypeBuilder<ArrowShoot>& t) {
  t.field("Arrowmold", &ArrowShoot::Arrowmold).field("gameManager", &ArrowShoot::gameManager);
}
void ArrowShoot::start() { gameManager = scene().findObjectOfType<GameManager>(); }
void ArrowShoot::onTriggerEnter(Collider2D& other) {
  SoundControl::play(scene(), &SoundControl::ShootSound);
  if (!isArrow(other)) return;
  scene().destroy(&other.object());
  // The shot is charged here when the arrow is swapped; Extraarrows makes no such charge.
  if (GameManager* gm = gameManager.get()) GameManager::spend(gm->KnifeOfLevel);
  // Fired before the device is destroyed, since its own position and rotation place the new arrow.
  fire(*this, Arrowmold, &object(), object());
  scene().destroy(&object());
}

void Extraarrows::describe(TypeBuilder<Extraarrows>& t) { t.field("ArrowMold", &Extraarrows::ArrowMold); }
// The arrow that enters is left alone, so it flies on beside the new one.
void Extraarrows::onTriggerEnter(Collider2D& other) {
  if (!isArrow(other)) return;
  fire(*this, ArrowMold, &object(), object());
  scene().destroy(&object());
}

void TurnOnPortal::describe(TypeBuilder<TurnOnPortal>& t) { t.field("portalobj", &TurnOnPortal::portalobj); }
void TurnOnPortal::onTriggerEnter(Collider2D& other) {
  if (!isArrow(other)) return;
  show(portalobj);
  scene().destroy(&object());
}

void InPortal::describe(TypeBuilder<InPortal>& t) {
  t.field("Arrowmold", &InPortal::Arrowmold)
      .field("NewPos", &InPortal::NewPos)
      .field("OutPortalObj", &InPortal::OutPortalObj)
      .method("Thisshoot", &InPortal::Thisshoot)
      .method("AShootArrow", &InPortal::AShootArrow);
}
// The position comes from NewPos but the rotation from the portal itself, so turning NewPos does
// not change the direction of the shot.
void InPortal::Thisshoot() { fire(*this, Arrowmold, NewPos.get(), object()); }
void InPortal::AShootArrow() { Thisshoot(); }
void InPortal::onTriggerEnter(Collider2D& other) {
  if (!isArrow(other)) return;
  scene().destroy(&other.object());
  OutPortal* out = scene().findObjectOfType<OutPortal>();
  // OutPortalObj decides only whether the pair is open; the portal that fires is the one found by
  // the scene search. If the reference is empty, its object is hidden or none is found, the arrow
  // leaves through this portal.
  if (OutPortalObj && OutPortalObj->activeInHierarchy() && out) out->ShootArrow();
  else Thisshoot();
}

void OutPortal::describe(TypeBuilder<OutPortal>& t) {
  t.field("ArrowMold", &OutPortal::ArrowMold)
      .field("NewPos", &OutPortal::NewPos)
      .field("InPortalObj", &OutPortal::InPortalObj)
      .method("ShootArrow", &OutPortal::ShootArrow)
      .method("thisshoot", &OutPortal::thisshoot);
}
void OutPortal::ShootArrow() { fire(*this, ArrowMold, NewPos.get(), object()); }
void OutPortal::thisshoot() { ShootArrow(); }
void OutPortal::onTriggerEnter(Collider2D& other) {
  if (!isArrow(other)) return;
  scene().destroy(&other.object());
  InPortal* in = scene().findObjectOfType<InPortal>();
  // The same choice as in InPortal, mirrored: the other portal must be set, active in the scene
  // and found by the search, or this one fires.
  if (InPortalObj && InPortalObj->activeInHierarchy() && in) in->AShootArrow();
  else thisshoot();
}

}  // namespace rd::rescue
