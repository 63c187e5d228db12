#pragma once
// Round-ended bars (capsules) as one Box2D polygon each: a box of the bar's full size whose corners
// are rounded by Box2D's polygon radius. A quarter of the bar's radius stays in the box and the
// rest rounds it, so the sides and the ends reach exactly as far as the bar's and the corners stand
// out from its round ends by at most a tenth of the radius. The box core keeps crossed limbs from
// slipping through each other the way two bare segments do.
//
// Box2D collides such a polygon with its rounding but leaves the rounding out of the mass, the
// point test and the ray cast; the functions here count it and hand any other shape to Box2D.
#include <box2d/box2d.h>

namespace rd::physics_detail {

// Share of the bar's radius kept in the core box; the rest rounds its corners.
constexpr float kCoreShare = 0.25f;

// Whether a bar of this radius can be one rounded polygon (else: a box and two circles).
bool barFitsOnePolygon(float radius);
// The bar of every point within `radius` of the segment a-b; a and b at least Box2D's slop apart.
void setBar(b2PolygonShape& shape, b2Vec2 a, b2Vec2 b, float radius);
// A polygon rounded beyond Box2D's own skin: one of ours.
bool isRoundedBox(const b2Shape& shape);

void massOf(const b2Fixture& fixture, b2MassData& out);
bool contains(const b2Fixture& fixture, b2Vec2 worldPoint);
bool rayCast(const b2Fixture& fixture, const b2RayCastInput& input, int child, b2RayCastOutput& out);

}  // namespace rd::physics_detail
