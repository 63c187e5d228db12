/*
 * Decides by one random draw whether the layer stays active, then picks its sprite by a second
 * draw.
 */
#include "sandbox/ragdoll/cloths.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"

namespace rd {

namespace {
// A draw of 0 to 9 above this takes the layer off.
constexpr int kWornUpTo = 5;
}  // namespace

void Cloths::describe(TypeBuilder<Cloths>& t) { t.field("ClothsSprites", &Cloths::ClothsSprites); }

void Cloths::start() {
  // Draws of 6 to 9 switch the object off; start still runs on, so a layer that is activated later
  // has its sprite already.
  if (Random::range(0, 10) > kWornUpTo) object().setActive(false);
  auto* renderer = object().getComponent<SpriteRenderer>();
  if (!renderer || ClothsSprites.empty()) {
    logLine("Cloths: " + object().path() + (renderer ? " has no clothes to pick from" : " has no SpriteRenderer"));
    return;
  }
  renderer->sprite = ClothsSprites[static_cast<size_t>(Random::range(0, static_cast<int>(ClothsSprites.size())))];
}

}  // namespace rd
