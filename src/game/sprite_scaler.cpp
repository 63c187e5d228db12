/*
 * Rescales its object from the main camera's view on each update.
 */
#include "game/sprite_scaler.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace rd {

void SpriteScaler::describe(TypeBuilder<SpriteScaler>& t) { t.field("offset", &SpriteScaler::offset); }

Vec2 SpriteScaler::screenSize() {
  Camera* camera = Camera::main();
  // With no main camera the size is zero, so update shrinks the sprite to nothing until one
  // exists.
  if (!camera) return {0, 0};
  // A corner at (8, 4.5) gives a view of 16 by 9.
  const Vec3 corner = camera->viewportToWorld({1, 1});
  return {2 * corner.x, 2 * corner.y};
}

void SpriteScaler::update() {
  const Vec2 size = screenSize();
  object().setLocalScale({size.x * offset, size.y * offset, 1});
}

}  // namespace rd
