#pragma once
// The hub's rescue level panel: a level button loads its level by name; the infinite-mode button
// goes through the loading relay.
#include <string>

#include "platform/core/registry.h"

namespace rd::rescue {

class LevelScelection : public Behaviour {
public:
  static void describe(TypeBuilder<LevelScelection>& t);

  Ref<Object> Loading;  // the hub's loading panel

  static constexpr const char* kInfiniteMode = "InfiniteMode";

  void LoadLevel(std::string level);
  void InfiniteModeButton();
};

}  // namespace rd::rescue
