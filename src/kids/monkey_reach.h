#pragma once
// The monkey's reach in a monkey level: a fruit that falls into it stops falling and starts its
// flight to the monkey (its FruitToMonkey, off until then, is switched on).
#include <vector>

#include "platform/core/registry.h"

namespace rd::kids {

class MonkeyReach : public Behaviour {
public:
  static void describe(TypeBuilder<MonkeyReach>& t) {}

  void onTriggerEnter(Collider2D& other) override;
  void update() override;

private:
  std::vector<Ref<Object>> caught_;  // fruit that came in during the last step
};

}  // namespace rd::kids
