/*
 * Pushes bodies away from a point with a force that can fade with distance. Enabling adds the
 * component to the physics layer's list of force areas and disabling takes it out. applyForces
 * goes through the object's active triggers, asks the world for fixtures near each trigger shape,
 * and lets Overlaps keep the bodies that really touch it. The forces have to be in place before
 * the world step that is to use them.
 */
#include "platform/physics/radial_force_area.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/rigid_body.h"

namespace rd {

using physics_detail::colliderOf;
using physics_detail::toB2;

const std::vector<std::string>& EnumNames<RadialForceArea2D::Falloff>::names() {
  static const std::vector<std::string> n{"Constant", "InverseLinear", "InverseSquared"};
  return n;
}

void RadialForceArea2D::describe(TypeBuilder<RadialForceArea2D>& t) {
  t.field("forceMagnitude", &RadialForceArea2D::forceMagnitude_);
  t.field("falloff", &RadialForceArea2D::falloff_);
  t.field("distanceScale", &RadialForceArea2D::distanceScale_);
}

void RadialForceArea2D::onEnable() {
  auto& impl = Physics2D::of(engine()).impl();
  impl.addTo(impl.forceAreas, this);
}

void RadialForceArea2D::onDisable() {
  auto& impl = Physics2D::of(engine()).impl();
  impl.removeFrom(impl.forceAreas, this);
}

namespace {

// The dynamic bodies whose shapes overlap one of the trigger's shapes right now.
class Overlaps : public b2QueryCallback {
public:
  Overlaps(const b2Fixture& trigger, int child) : trigger_(trigger), child_(child) {}
  bool ReportFixture(b2Fixture* f) override {
    b2Body* body = f->GetBody();
    // Returning true only means that the query goes on. The trigger's own body is passed over, so
    // an area does not push the body that carries it.
    if (body->GetType() != b2_dynamicBody || f->IsSensor() || !colliderOf(f) || body == trigger_.GetBody()) return true;
    const b2Shape* shape = f->GetShape();
    for (int c = 0; c < shape->GetChildCount(); ++c)
      if (b2TestOverlap(trigger_.GetShape(), child_, shape, c, trigger_.GetBody()->GetTransform(), body->GetTransform())) {
        bodies.insert(body);
        break;
      }
    return true;
  }
  std::unordered_set<b2Body*> bodies;

private:
  const b2Fixture& trigger_;
  int child_;
};

}  // namespace

void RadialForceArea2D::applyForces() {
  auto& impl = Physics2D::of(engine()).impl();
  const Vec2 centre = object().position2D();
  // Shared by all triggers and their shapes, so a body that overlaps several of them is pushed
  // once per call.
  std::unordered_set<b2Body*> pushed;
  for (Collider2D* trigger : object().getComponents<Collider2D>()) {
    if (!trigger->isTrigger() || !trigger->isActiveAndEnabled()) continue;
    for (b2Fixture* f : trigger->fixtures()) {
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
        Overlaps overlaps(*f, child);
        impl.world.QueryAABB(&overlaps, box);
        for (b2Body* body : overlaps.bodies) {
          if (!pushed.insert(body).second) continue;
          const Vec2 away = physics_detail::fromB2(body->GetWorldCenter()) - centre;
          // A distance scale of zero or less makes d 0, and then no body is pushed, even with
          // Constant.
          const float d = glm::length(away) * std::max(distanceScale_, 0.0f);
          // Closer than a hair the direction means nothing and the falloff would explode.
          if (d < 1e-3f) continue;
          // With magnitude 10 and d = 2, Constant gives 10, InverseLinear 5 and InverseSquared
          // 2.5. Below d = 1 the two inverse modes exceed the magnitude: at 0.5 they give 20 and
          // 40.
          float scale = 1.0f;
          if (falloff_ == Falloff::InverseLinear) scale = 1.0f / d;
          if (falloff_ == Falloff::InverseSquared) scale = 1.0f / (d * d);
          // Acting at the centre of mass, the force adds no spin; the last argument wakes a
          // sleeping body.
          body->ApplyForceToCenter(toB2(glm::normalize(away) * forceMagnitude_ * scale), true);
        }
      }
    }
  }
}

}  // namespace rd
