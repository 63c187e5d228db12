#pragma once
// A part that sounds when it is struck: a contact faster than `requiredVelocity` plays the clip
// once on the source, over any earlier play.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd {
class SoundSource;
}

namespace rd::pointer_tools {

class soundPlayer : public Behaviour {
public:
  static void describe(TypeBuilder<soundPlayer>& t);

  float requiredVelocity = 900;  // units per second; scene data sets the working threshold
  Ref<SoundSource> source;
  AssetPath clip;

  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::pointer_tools
