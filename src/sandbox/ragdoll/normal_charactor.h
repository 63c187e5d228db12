#pragma once
// The sandbox's table of normal (not enemy) skins, one holder per scene; the normal character
// buttons dress a new ragdoll from it by index.
#include <vector>

#include "platform/core/registry.h"
#include "shell/skin.h"

namespace rd {

class NormalCharactor : public Behaviour {
public:
  static void describe(TypeBuilder<NormalCharactor>& t);

  std::vector<Skin> NormalRegdool;  // the normal skins, in button order
};

}  // namespace rd
