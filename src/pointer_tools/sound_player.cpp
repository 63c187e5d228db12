/*
 * Plays a clip once for a contact whose relative speed passes a threshold.
 */
#include "pointer_tools/sound_player.h"

#include <glm/geometric.hpp>

#include "platform/audio/sound_source.h"
#include "platform/physics/collision.h"

namespace rd::pointer_tools {

void soundPlayer::describe(TypeBuilder<soundPlayer>& t) {
  t.field("requiredVelocity", &soundPlayer::requiredVelocity);
  t.field("source", &soundPlayer::source);
  t.field("clip", &soundPlayer::clip);
}

void soundPlayer::onCollisionEnter(const Collision2D& collision) {
  // Only the length counts, not the direction, and the limit itself stays silent: with 900, a
  // contact at 900 is ignored and one at 901 sounds.
  if (glm::length(collision.relativeVelocity) <= requiredVelocity) return;
  if (SoundSource* s = source.get()) s->playOneShot(clip);
}

}  // namespace rd::pointer_tools
