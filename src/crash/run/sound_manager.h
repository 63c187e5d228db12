#pragma once
// The sound holder of a crash scene: the stickmen's cries and the explosion clip.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class SoundSource;
}

namespace rd::crash {

class SoundManager : public Behaviour {
public:
  static void describe(TypeBuilder<SoundManager>& t);

  std::vector<AssetPath> _audioCry;
  AssetPath _boom;

  // A random cry on `source`.
  void PlayCry(SoundSource& source);
};

}  // namespace rd::crash
