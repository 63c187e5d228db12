#pragma once
// The hub's coin counter: shows the stored coin balance on the label of its object, refreshed every
// frame so that a wipe or a reward shows at once. It only reads the store.
#include "platform/core/registry.h"

namespace rd {

class CoinCounter : public Behaviour {
public:
  void update() override;
};

}  // namespace rd
