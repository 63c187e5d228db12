/*
 * An endless routine repaints the whole row at each step, so exactly one index has the lit colour;
 * with three arrows it runs 0, 1, 2, 0.
 */
#include "crash/hazards/arrow_anim.h"

#include "platform/render/sprite_renderer.h"

namespace rd::crash {

void ArrowAnim::describe(TypeBuilder<ArrowAnim>& t) {
  t.field("arrows", &ArrowAnim::arrows).field("_color1", &ArrowAnim::_color1).field("_color2", &ArrowAnim::_color2);
}

void ArrowAnim::start() {
  // The routine takes its index modulo the arrow count, so an empty list must not start it.
  if (!arrows.empty()) startRoutine(run());
}

Routine ArrowAnim::run() {
  for (size_t i = 0;; i = (i + 1) % arrows.size()) {
    for (size_t k = 0; k < arrows.size(); ++k)
      if (SpriteRenderer* s = arrows[k].get()) s->color = k == i ? _color2 : _color1;
    co_await seconds(kStep);
  }
}

}  // namespace rd::crash
