#include "platform/render/fragment_sprite.h"

#include <glm/common.hpp>

#include "platform/core/object.h"
#include "platform/physics/fracture.h"
#include "platform/physics/geometry/voronoi_fracture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace rd {

Mesh fragmentMesh(const SpriteRenderer& look, Vec2 offset, const std::vector<std::vector<Vec2>>& localPieces) {
  Mesh mesh;
  if (!look.sprite) return mesh;
  const Sprite& sprite = *look.sprite;
  const Vec2 flip{look.flipX ? -1.0f : 1.0f, look.flipY ? -1.0f : 1.0f};
  // The sprite's rectangle in fragment-local space; a flip mirrors it about the original's pivot.
  const Vec2 a = flip * sprite.localMin() - offset, b = flip * sprite.localMax() - offset;
  const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  const Vec2 size = sprite.worldSize();
  for (const auto& piece : localPieces) {
    // Outside its rectangle the sprite has nothing to show, and uv there would wrap around.
    geometry::Path cut = geometry::clipHalfPlane(piece, {1, 0}, hi.x);
    cut = geometry::clipHalfPlane(cut, {-1, 0}, -lo.x);
    cut = geometry::clipHalfPlane(cut, {0, 1}, hi.y);
    cut = geometry::clipHalfPlane(cut, {0, -1}, -lo.y);
    if (cut.size() < 3) continue;
    const int first = static_cast<int>(mesh.vertices.size());
    for (Vec2 p : cut) {
      const Vec2 onSprite = flip * (p + offset);
      mesh.vertices.push_back(p);
      mesh.uv.push_back(glm::clamp((onSprite - sprite.localMin()) / size, 0.0f, 1.0f));
    }
    for (int i = 1; i + 1 < static_cast<int>(cut.size()); ++i)
      mesh.triangles.insert(mesh.triangles.end(), {first, first + i, first + i + 1});
  }
  return mesh;
}

void drawFragmentLikeOriginal(const Object& original, Object& fragment,
                              const std::vector<std::vector<Vec2>>& localPieces) {
  const auto* look = original.getComponent<SpriteRenderer>();
  if (!look || !look->sprite) return;
  // The fragment shares the original's rotation, scale and parent, so only its origin moved.
  const Vec2 offset = Vec2(original.inverseTransformPoint(fragment.position()));
  fragment.addComponent<MeshFilter>()->mesh = fragmentMesh(*look, offset, localPieces);
  auto* renderer = fragment.addComponent<MeshRenderer>();
  renderer->texture = look->sprite;
  renderer->color = look->color;
  renderer->sortingOrder = look->sortingOrder;
  renderer->setEnabled(look->enabled());
}

void installFragmentSprites() { Fracturer2D::setFragmentSpriteHook(drawFragmentLikeOriginal); }

}  // namespace rd
