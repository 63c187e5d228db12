#include "sandbox/vehicles/car_select.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_module.h"
#include "sandbox/manger.h"
#include "sandbox/vehicles/car_controllers.h"

namespace rd {

void CarSelect::describe(TypeBuilder<CarSelect>& t) {
  t.field("manger", &CarSelect::manger).field("movement", &CarSelect::movement);
}

void CarSelect::start() {
  manger = Manger::intence.get();
  movement = object().addComponent<carControllers>();
  startRoutine(SomeTime());
}

Routine CarSelect::SomeTime() {
  co_await seconds(kFreeSeconds);
  movement = object().getComponent<carControllers>();
  // Tapped in its first seconds, the vehicle is already the main player and keeps its controls.
  Manger* m = manger.get();
  if (m && m->MainPlayer == &object()) co_return;
  if (carControllers* controller = movement.get()) controller->setEnabled(false);
}

bool CarSelect::tappedThisVehicle() const {
  Camera* camera = Camera::main();
  if (!camera) return false;
  Vec3 world = camera->screenToWorld(input().pointerPosition());
  Collider2D* hit = Physics2D::of(engine()).overlapPoint({world.x, world.y});
  if (!hit) return false;
  // Any collider of the vehicle counts: its chassis, a wheel, a part still held on.
  auto ofVehicle = [this](const Object& o) { return &o == &object() || o.isChildOf(&object()); };
  RigidBody2D* body = hit->attachedRigidbody();
  return ofVehicle(hit->object()) || (body && ofVehicle(body->object()));
}

void CarSelect::update() {
  // A press on a screen button (the car pad over the car) is not a tap on the vehicle.
  if (!input().pointerDown() || uiConsumedPointer() || !tappedThisVehicle()) return;
  if (Manger* m = manger.get()) m->ChangeMainPlayer(&object());
  carControllers* controller = movement.get();
  if (!controller) return;
  controller->setEnabled(true);
  if (Object* arrow = controller->Arrow.get()) arrow->setActive(true);
}

}  // namespace rd
