#include "platform/physics/detail/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace rd::physics_detail {

namespace {

// The core box of a rounded box: its centre, unit long axis and half sizes along and across it.
struct Core {
  b2Vec2 centre, axis;
  float halfLength, halfWidth, radius;
};

Core coreOf(const b2PolygonShape& shape) {
  const b2Vec2* v = shape.m_vertices;
  b2Vec2 side0 = v[1] - v[0], side1 = v[2] - v[1];
  const float length0 = side0.Normalize(), length1 = side1.Normalize();
  const bool first = length0 >= length1;
  return {shape.m_centroid, first ? side0 : side1, 0.5f * std::max(length0, length1), 0.5f * std::min(length0, length1),
          shape.m_radius};
}

// A point in the core's frame: x along its axis, y across.
b2Vec2 inCore(const Core& core, b2Vec2 p) {
  const b2Vec2 d = p - core.centre;
  return b2Vec2(b2Dot(d, core.axis), b2Cross(core.axis, d));
}

// How far outside the core box a point of its frame lies (0 inside).
float outside(const Core& core, b2Vec2 p) {
  const float x = std::max(std::fabs(p.x) - core.halfLength, 0.0f);
  const float y = std::max(std::fabs(p.y) - core.halfWidth, 0.0f);
  return std::sqrt(x * x + y * y);
}

// The fraction along d at which the ray from p first enters the circle; false if not in (0, best].
bool enterCircle(b2Vec2 p, b2Vec2 d, b2Vec2 centre, float radius, float best, float& t) {
  const b2Vec2 s = p - centre;
  const float a = b2Dot(d, d), b = b2Dot(s, d), c = b2Dot(s, s) - radius * radius;
  const float disc = b * b - a * c;
  if (a < b2_epsilon || disc < 0.0f) return false;
  const float hit = (-b - std::sqrt(disc)) / a;
  if (hit < 0.0f || hit > best) return false;
  t = hit;
  return true;
}

}  // namespace

bool barFitsOnePolygon(float radius) {
  // Box2D welds points closer than half its slop, and the rounding must exceed its own skin.
  return radius * (1.0f - kCoreShare) > b2_polygonRadius && radius * kCoreShare > b2_linearSlop;
}

void setBar(b2PolygonShape& shape, b2Vec2 a, b2Vec2 b, float radius) {
  b2Vec2 axis = b - a;
  axis.Normalize();
  const float core = radius * kCoreShare;
  const b2Vec2 along = core * axis, across = core * b2Vec2(-axis.y, axis.x);
  const b2Vec2 corners[4] = {a - along - across, b + along - across, b + along + across, a - along + across};
  shape.Set(corners, 4);
  shape.m_radius = radius - core;
}

bool isRoundedBox(const b2Shape& shape) {
  return shape.GetType() == b2Shape::e_polygon && shape.m_radius > b2_polygonRadius &&
         static_cast<const b2PolygonShape&>(shape).m_count == 4;
}

void massOf(const b2Fixture& fixture, b2MassData& out) {
  const b2Shape& shape = *fixture.GetShape();
  if (!isRoundedBox(shape)) return fixture.GetMassData(&out);
  const Core c = coreOf(static_cast<const b2PolygonShape&>(shape));
  const float d = fixture.GetDensity(), hx = c.halfLength, hy = c.halfWidth, r = c.radius;
  // The core box, a strip along each side and a quarter disc at each corner; inertia about the centre.
  const float box = d * 4.0f * hx * hy;
  const float long2 = d * 2.0f * hx * r, short2 = d * 2.0f * hy * r;  // one strip each
  const float quarter = d * 0.25f * b2_pi * r * r;
  const float k = 4.0f * r / (3.0f * b2_pi);  // a quarter disc's centroid from its corner, each way
  float inertia = box * (hx * hx + hy * hy) / 3.0f;
  inertia += 2.0f * long2 * ((4.0f * hx * hx + r * r) / 12.0f + (hy + 0.5f * r) * (hy + 0.5f * r));
  inertia += 2.0f * short2 * ((4.0f * hy * hy + r * r) / 12.0f + (hx + 0.5f * r) * (hx + 0.5f * r));
  inertia += 4.0f * quarter * (0.5f * r * r - 2.0f * k * k + (hx + k) * (hx + k) + (hy + k) * (hy + k));
  out.mass = box + 2.0f * long2 + 2.0f * short2 + 4.0f * quarter;
  out.center = c.centre;
  out.I = inertia + out.mass * b2Dot(c.centre, c.centre);
}

bool contains(const b2Fixture& fixture, b2Vec2 worldPoint) {
  const b2Shape& shape = *fixture.GetShape();
  if (!isRoundedBox(shape)) return fixture.TestPoint(worldPoint);
  const Core c = coreOf(static_cast<const b2PolygonShape&>(shape));
  return outside(c, inCore(c, b2MulT(fixture.GetBody()->GetTransform(), worldPoint))) <= c.radius;
}

bool rayCast(const b2Fixture& fixture, const b2RayCastInput& input, int child, b2RayCastOutput& out) {
  const b2Shape& shape = *fixture.GetShape();
  if (!isRoundedBox(shape)) return fixture.RayCast(&out, input, child);
  const Core c = coreOf(static_cast<const b2PolygonShape&>(shape));
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Vec2 p = inCore(c, b2MulT(xf, input.p1));
  const b2Vec2 d = inCore(c, b2MulT(xf, input.p2)) - p;
  // A ray that starts inside hits nothing, as with Box2D's own shapes.
  if (outside(c, p) <= c.radius) return false;
  float best = input.maxFraction, t = 0.0f;
  b2Vec2 normal(0.0f, 0.0f);
  bool hit = false;
  // The four sides pushed out by the rounding, then the four rounded corners.
  const b2Vec2 half(c.halfLength, c.halfWidth);
  for (int axis = 0; axis < 2; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      const float towards = side * (axis == 0 ? d.x : d.y);
      if (towards >= 0.0f) continue;
      const float plane = (axis == 0 ? half.x : half.y) + c.radius;
      const float at = (plane - side * (axis == 0 ? p.x : p.y)) / towards;
      if (at < 0.0f || at > best) continue;
      const float cross = axis == 0 ? p.y + at * d.y : p.x + at * d.x;
      if (std::fabs(cross) > (axis == 0 ? half.y : half.x)) continue;
      best = at;
      normal = axis == 0 ? b2Vec2(side, 0.0f) : b2Vec2(0.0f, side);
      hit = true;
    }
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const b2Vec2 corner(sx * half.x, sy * half.y);
      if (!enterCircle(p, d, corner, c.radius, best, t)) continue;
      const b2Vec2 at = p + t * d;
      // Only the corner's own quarter: elsewhere the sides are nearer.
      if ((at.x - corner.x) * sx < 0.0f || (at.y - corner.y) * sy < 0.0f) continue;
      best = t;
      normal = at - corner;
      hit = true;
    }
  if (!hit) return false;
  normal.Normalize();
  out.fraction = best;
  out.normal = b2Mul(xf.q, normal.x * c.axis + normal.y * b2Vec2(-c.axis.y, c.axis.x));
  return true;
}

}  // namespace rd::physics_detail
