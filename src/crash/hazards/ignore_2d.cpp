#include "crash/hazards/ignore_2d.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/polygon_collider.h"

namespace rd::crash {

void Ignore2D::describe(TypeBuilder<Ignore2D>& t) {
  t.field("_box", &Ignore2D::_box)
      .field("_circle", &Ignore2D::_circle)
      .field("_poly", &Ignore2D::_poly)
      .method("IgnoreBody", &Ignore2D::IgnoreBody);
}

void Ignore2D::start() { IgnoreBody(); }

namespace {
template <class A, class B>
void ignoreAll(Physics2D& physics, const std::vector<Ref<A>>& as, const std::vector<Ref<B>>& bs) {
  for (const auto& a : as)
    for (const auto& b : bs)
      if (a.get() && b.get()) physics.ignoreCollision(*a, *b);
}
}  // namespace

// Box i also takes circle i out of touch with every circle after it, so the circles only all
// ignore each other when there are boxes enough (the rule the scenes were built on).
void Ignore2D::IgnoreBody() {
  Physics2D& physics = Physics2D::of(engine());
  if (!_circle.empty()) {
    for (size_t i = 0; i < _box.size(); ++i) {
      if (BoxCollider2D* box = _box[i].get())
        for (const auto& c : _circle)
          if (c.get()) physics.ignoreCollision(*box, *c);
      if (i >= _circle.size() || !_circle[i].get()) continue;
      for (size_t j = i + 1; j < _circle.size(); ++j)
        if (_circle[j].get()) physics.ignoreCollision(*_circle[i], *_circle[j]);
    }
  }
  if (_poly.empty()) return;
  ignoreAll(physics, _box, _poly);
  ignoreAll(physics, _circle, _poly);
}

}  // namespace rd::crash
