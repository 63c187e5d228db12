/*
 * Derives the texture offset from the total game time instead of adding a step each frame, so
 * rounding errors do not build up.
 */
#include "game/texture_mover.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

namespace rd {

void TextureMover::describe(TypeBuilder<TextureMover>& t) {
  t.field("thimat", &TextureMover::thimat);
  t.field("Speed", &TextureMover::Speed);
}

void TextureMover::update() {
  MeshRenderer* mesh = thimat.get();
  if (!mesh) return;
  // Guards the division below; warned_ keeps the warning to one line.
  if (Speed.x == 0) {
    if (!warned_) warn(*this, "Speed.x is 0: the texture stays still");
    warned_ = true;
    return;
  }
  // With Speed.x at 4, 10 seconds give an offset of 2.5 repeats.
  mesh->textureOffset = {static_cast<float>(engine().time().time / Speed.x), 0};
}

}  // namespace rd
