#include "sandbox/vehicle_room.h"

#include "platform/core/object.h"
#include "sandbox/tools/item_bounds.h"
#include "sandbox/vehicles/car_damge.h"

namespace rd {

namespace {

constexpr float kGap = 0.3f;  // units left between two vehicles set side by side

// Whether the new vehicle `a` would come down on `b`: `b` stands in the column under it (or beside
// it at its height).
bool landsOn(const Collider2D::Bounds& a, const Collider2D::Bounds& b) {
  return a.min.x < b.max.x + kGap && b.min.x < a.max.x + kGap && b.min.y < a.max.y;
}

}  // namespace

bool isVehicle(const Object& item) { return item.getComponentInChildren<CarDamge>(true) != nullptr; }

float moveVehicleToRoom(Object& item, const std::vector<Ref<Object>>& spawned) {
  if (!isVehicle(item)) return 0;
  std::optional<Collider2D::Bounds> box = itemBounds(item);
  if (!box) return 0;
  std::vector<Collider2D::Bounds> others;
  for (const Ref<Object>& other : spawned)
    if (Object* o = other.get(); o && o != &item && o->activeInHierarchy() && isVehicle(*o))
      if (std::optional<Collider2D::Bounds> b = itemBounds(*o)) others.push_back(*b);
  // The colliders take the move at the next step, so the box is shifted here by hand. Each pass
  // clears the vehicle past one more neighbour; a row of n vehicles needs at most n passes.
  float shift = 0;
  for (std::size_t pass = 0; pass <= others.size(); ++pass) {
    const Collider2D::Bounds* hit = nullptr;
    for (const Collider2D::Bounds& b : others)
      if (landsOn(*box, b)) hit = &b;
    if (!hit) break;
    const float step = hit->max.x + kGap - box->min.x;
    box->min.x += step;
    box->max.x += step;
    shift += step;
  }
  if (shift != 0) {
    Vec3 p = item.position();
    item.setPosition({p.x + shift, p.y, p.z});
  }
  return shift;
}

}  // namespace rd
