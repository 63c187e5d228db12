/*
 * Holds the picture opaque until a press sets `fade`, then lowers its opacity after each update
 * until it is nearly clear and switches the object off.
 */
#include "rescue/screens/intro31.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/ui/ui_image.h"

namespace rd::rescue {

void Intro31::describe(TypeBuilder<Intro31>& t) {
  t.field("FadeImage", &Intro31::FadeImage)
      .field("fade", &Intro31::fade)
      .field("Once", &Intro31::Once)
      .field("x", &Intro31::x);
}

void Intro31::onEnable() {
  fade = false;
  if (!Once)
    if (UiImage* image = FadeImage.get()) image->color = {1, 1, 1, 1};
}

void Intro31::update() {
  if (input().pointerDown()) fade = true;
}

void Intro31::lateUpdate() {
  if (!fade || Once) return;
  // Each frame removes deltaTime's share of what is left: at 0.02 s, 1 becomes 0.98, then 0.9604,
  // reaching 0.1 after about 2.3 s. The clamp keeps a frame longer than a second from pushing the
  // opacity below 0.
  x += (0 - x) * std::clamp(engine().time().deltaTime, 0.0f, 1.0f);
  if (UiImage* image = FadeImage.get()) image->color.a = x;
  if (x >= 0.1f) return;
  Once = true;
  object().setActive(false);
}

}  // namespace rd::rescue
