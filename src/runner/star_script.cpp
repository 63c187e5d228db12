/*
 * Launches a star each time it is enabled, spins it every frame and puts it back when it is
 * disabled. The body is looked up in awake(), so onEnable() can already set its velocity. The
 * place to go back to is recorded in start(), before the star's first update.
 */
#include "runner/star_script.h"

#include "platform/core/scene.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace rd::runner {

namespace {
constexpr float kSpinDegreesPerSecond = 180;  // counter-clockwise
}  // namespace

void StarScript::awake() { rg2D = object().getComponent<RigidBody2D>(); }

void StarScript::start() {
  m_originalPos = object().localPosition();
  remembered_ = true;
}

void StarScript::onEnable() {
  // With h 0.5, v 4 and sign -1 the star leaves at (-0.5, 4), up and slightly left.
  const float h = Random::range(0.3f, 0.65f), v = Random::range(3.0f, 5.0f);
  const float sign = Random::value() <= 0.5f ? -1.0f : 1.0f;
  if (RigidBody2D* body = rg2D.get()) body->setVelocity({sign * h, v});
  object().setRotationZ(Random::range(0.0f, 360.0f));
}

void StarScript::update() {
  Object& o = object();
  o.setRotationZ(o.rotationZ() + kSpinDegreesPerSecond * engine().time().deltaTime);
}

void StarScript::onDisable() {
  // Before its first frame it has nothing to go back to yet.
  if (remembered_) object().setLocalPosition(m_originalPos);
}

}  // namespace rd::runner
