/*
 * Adds up step time and, on every fifth step, updates a running calm time for each awake, enabled,
 * non-static body, merges touching or jointed bodies with a union-find, and puts to sleep the
 * groups whose least calm member has waited long enough. calm_ carries over from check to check,
 * while awake_, parent_ and groupCalm_ are refilled each time and share one index per body.
 */
#include "platform/physics/detail/rest_rule.h"

#include <algorithm>
#include <cmath>

namespace rd::physics_detail {

namespace {

bool joins(const b2Body* b) { return b->GetType() != b2_staticBody && b->IsEnabled(); }

}  // namespace

void RestRule::clear() {
  calm_.clear();
  stepsSinceCheck_ = 0;
  elapsed_ = 0.0f;
}

void RestRule::afterStep(b2World& world, const RestSettings& settings, float dt) {
  if (!settings.on()) return;
  elapsed_ += dt;
  if (++stepsSinceCheck_ < kStepsBetweenChecks) return;
  check(world, settings, elapsed_);
  stepsSinceCheck_ = 0;
  elapsed_ = 0.0f;
}

// Each hop points the node at its grandparent, which shortens later walks: with 0→1→2, root(0)
// returns 2 and leaves 0 pointing straight at it.
int RestRule::root(int i) {
  while (parent_[size_t(i)] != i) i = parent_[size_t(i)] = parent_[size_t(parent_[size_t(i)])];
  return i;
}

void RestRule::check(b2World& world, const RestSettings& settings, float elapsed) {
  ++checks_;
  awake_.clear();
  // The setting is in degrees, Box2D's angular velocity in radians.
  const float spin = settings.spin * b2_pi / 180.0f;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!joins(b) || !b->IsAwake()) continue;
    Calm& c = calm_[b];
    // Calm only counts over checks in a row: a body that slept or is new since starts again.
    if (c.lastCheck != checks_ - 1) c.seconds = 0.0f;
    c.lastCheck = checks_;
    const bool slow = b->IsSleepingAllowed() && b->GetLinearVelocity().Length() < settings.speed &&
                      std::fabs(b->GetAngularVelocity()) < spin;
    // One fast check throws the whole count away.
    c.seconds = slow ? c.seconds + elapsed : 0.0f;
    c.index = int(awake_.size());
    awake_.push_back(b);
  }
  // Bodies gone or asleep leave entries behind; drop them once they outnumber the awake ones.
  if (calm_.size() > 2 * awake_.size() + 64)
    std::erase_if(calm_, [this](const auto& entry) { return entry.second.lastCheck != checks_; });

  parent_.resize(awake_.size());
  for (size_t i = 0; i < parent_.size(); ++i) parent_[i] = int(i);
  auto join = [this](b2Body* a, b2Body* b) {
    // Two piles on one static floor stay separate groups. The awake test also matters because
    // Calm::index is current only for bodies listed in this check.
    if (!joins(a) || !joins(b) || !a->IsAwake() || !b->IsAwake()) return;
    const int ra = root(calm_[a].index), rb = root(calm_[b].index);
    if (ra != rb) parent_[size_t(ra)] = rb;
  };
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    join(c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody());
  }
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) join(j->GetBodyA(), j->GetBodyB());

  // Starting at the threshold leaves the test unchanged: calm times 0.7 and 0.2 against 0.5 give
  // 0.2, so that group stays awake.
  groupCalm_.assign(awake_.size(), settings.seconds);
  for (size_t i = 0; i < awake_.size(); ++i) {
    float& group = groupCalm_[size_t(root(int(i)))];
    group = std::min(group, calm_[awake_[i]].seconds);
  }
  for (size_t i = 0; i < awake_.size(); ++i)
    if (groupCalm_[size_t(root(int(i)))] >= settings.seconds) awake_[i]->SetAwake(false);
}

}  // namespace rd::physics_detail
