/*
 * Watches the local height each frame and switches the slider's motor at the two ends of the
 * stroke. Between the ends _up keeps its last value, so the motor state depends on which end was
 * reached last.
 */
#include "crash/hazards/press.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/slider_joint.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace rd::crash {

void Press::describe(TypeBuilder<Press>& t) { t.field("_up", &Press::_up).field("_down", &Press::_down); }

bool Press::isHead(const std::string& name) {
  // Folder, extension and letter case are dropped: "props/Head.png" matches, "Head_2.png" does
  // not.
  std::string stem = std::filesystem::path(name).stem().string();
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
  return stem == "head";
}

void Press::start() {
  _slide = object().getComponent<SliderJoint2D>();
  auto* sprite = object().getComponent<SpriteRenderer>();
  auto* body = object().getComponent<RigidBody2D>();
  // The factor multiplies the body's own mass, so 10 becomes 30; it is applied once, at the start.
  if (sprite && sprite->sprite && body && isHead(sprite->sprite->name())) body->setMass(body->mass() * kHeadMass);
}

void Press::update() {
  float y = object().localPosition().y;
  // Passing 5 turns the motor on, and it stays on at 3 or 0 until the press drops below -5.
  if (y > kTurnAt) {
    _up = true;
    _down = false;
  } else if (y < -kTurnAt) {
    _up = false;
    _down = true;
  }
  SliderJoint2D* slide = _slide.get();
  if (slide && slide->useMotor() != _up) slide->setUseMotor(_up);
}

}  // namespace rd::crash
