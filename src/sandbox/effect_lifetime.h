#pragma once
// Removes a spent one-shot effect (blood, sparks, a blast) from the scene a while after it was
// copied in. The effect hides itself when its animation ends; without this, a saw grinding through
// a crowd would leave thousands of hidden copies behind in a long session.
#include "platform/core/registry.h"

namespace rd {

class EffectLifetime : public Behaviour {
public:
  static void describe(TypeBuilder<EffectLifetime>& t);

  float Seconds = 3;  // from the copy's first frame; longer than the effect plays

  void start() override;
};

}  // namespace rd
