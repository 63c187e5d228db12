#pragma once
// The studio splash: `NextScene`, called by the splash animation's last frame or a tap, moves on to
// the scene after the entry scene (build index 1).
#include "platform/core/registry.h"

namespace rd {

class Splash : public Behaviour {
public:
  static void describe(TypeBuilder<Splash>& t);
  void NextScene();
};

}  // namespace rd
