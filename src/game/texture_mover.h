#pragma once
// A texture that scrolls sideways, one full repeat every `Speed.x` seconds of game time.
#include "platform/core/registry.h"

namespace rd {

class MeshRenderer;

class TextureMover : public Behaviour {
public:
  static void describe(TypeBuilder<TextureMover>& t);

  Ref<MeshRenderer> thimat;  // the textured mesh that scrolls
  Vec2 Speed{1, 0};          // x: seconds per repeat; y is not used

  void update() override;

private:
  bool warned_ = false;
};

}  // namespace rd
