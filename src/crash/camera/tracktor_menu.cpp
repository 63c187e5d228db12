/*
 * Collision callbacks keep the body's ground count, and update combines it with the first two
 * wheels to time how long the tractor lies flipped. One frame with a wheel down or the body off
 * the ground restarts the timer from zero. resp latches the request, and nothing in this class
 * clears it.
 */
#include "crash/camera/tracktor_menu.h"

#include <algorithm>

#include "crash/camera/cam_effect.h"
#include "crash/camera/menu_wheel.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd::crash {

void TracktorMenu::describe(TypeBuilder<TracktorMenu>& t) {
  t.field("isFly", &TracktorMenu::isFly)
      .field("_onGround", &TracktorMenu::_onGround)
      .field("resp", &TracktorMenu::resp)
      .field("tmpTimer", &TracktorMenu::tmpTimer);
}

void TracktorMenu::start() {
  _chassis.clear();
  // The search starts from the root because the wheels may sit beside this body in the tree and
  // not under it.
  for (MenuWheel* w : object().root()->getComponentsInChildren<MenuWheel>(true)) _chassis.push_back(w);
  if (_chassis.size() < 2) warn(*this, "fewer than two wheels; a missing wheel counts as off the ground");
}

bool TracktorMenu::wheelDown(size_t i) const {
  const MenuWheel* w = i < _chassis.size() ? _chassis[i].get() : nullptr;
  return w && w->onGround();
}

void TracktorMenu::onCollisionEnter(const Collision2D& c) {
  groundContacts_ += groundContactChange(c);
  _onGround = groundContacts_ > 0;
}

void TracktorMenu::onCollisionExit(const Collision2D& c) {
  groundContacts_ = std::max(0, groundContacts_ - groundContactChange(c));
  _onGround = groundContacts_ > 0;
}

void TracktorMenu::update() {
  if (!_onGround || wheelDown(0) || wheelDown(1)) {
    isFly = false;
    tmpTimer = 0;
    return;
  }
  isFly = true;
  tmpTimer += engine().time().deltaTime;
  // The limit has to be passed, not just reached: with frames of 0.5 s the timer reads 0.5, 1.0
  // and 1.5, and the fade is asked for on the third.
  if (tmpTimer <= kFlipSeconds || resp) return;
  resp = true;
  if (auto* fade = scene().findObjectOfType<CamEffect>()) fade->PlayScreenBlack(&object());
  else warn(*this, "no CamEffect in the scene; the tractor stays on its back");
}

}  // namespace rd::crash
