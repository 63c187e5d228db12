#pragma once
// An arrow sign with a running light: one arrow after the other lights up, a step every 0.25 s.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class SpriteRenderer;
}

namespace rd::crash {

class ArrowAnim : public Behaviour {
public:
  static void describe(TypeBuilder<ArrowAnim>& t);

  static constexpr float kStep = 0.25f;  // seconds an arrow stays lit

  std::vector<Ref<SpriteRenderer>> arrows;
  Color _color1{0.35f, 0.3f, 0.25f, 1};  // idle
  Color _color2{1, 0.8f, 0.1f, 1};       // lit

  void start() override;

private:
  Routine run();
};

}  // namespace rd::crash
