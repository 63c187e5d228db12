#pragma once
// A tutorial hint of one level: it shows only in the level named `levelname` and goes once the
// level is won or lost.
#include <string>

#include "platform/core/registry.h"

namespace rd::rescue {

class GameManager;

class Help : public Behaviour {
public:
  static void describe(TypeBuilder<Help>& t);

  std::string levelname;  // the scene it belongs to

  void onEnable() override;
  void update() override;

private:
  Ref<GameManager> gameManager_;
};

}  // namespace rd::rescue
