#pragma once
// Puts the player's chosen skin into the scene: when created it copies the template of the skin
// stored under "Skin" to the origin.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class SkinOnLoad : public Behaviour {
public:
  static void describe(TypeBuilder<SkinOnLoad>& t);

  std::vector<TemplateRef> Skins;  // one template per player skin, in the skin panel's order

  void awake() override;
};

}  // namespace rd
