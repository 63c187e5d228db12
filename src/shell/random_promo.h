#pragma once
// Promo panels authored in a scene, shown one a start: the first starts of the game show them in
// order (counted under "Promo"), every later start a random one.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class RandomPromo : public Behaviour {
public:
  static void describe(TypeBuilder<RandomPromo>& t);

  std::vector<Ref<Object>> Promo;  // the panels

  void start() override;
};

}  // namespace rd
