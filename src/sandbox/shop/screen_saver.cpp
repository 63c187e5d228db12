#include "sandbox/shop/screen_saver.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace rd {

void ScreenSaver::describe(TypeBuilder<ScreenSaver>& t) {
  t.field("image", &ScreenSaver::image)
      .field("ImagesShow", &ScreenSaver::ImagesShow)
      .field("f", &ScreenSaver::f)
      .field("progress", &ScreenSaver::progress);
}

void ScreenSaver::start() { image = object().getComponent<UiImage>(); }

void ScreenSaver::update() {
  if (progress != 0) return;
  if (ImagesShow.empty() || !image) {
    if (!warned_) logLine("ScreenSaver on " + object().path() + " needs an image and pictures to show");
    warned_ = true;
    return;
  }
  int shown = std::clamp(f, 0, static_cast<int>(ImagesShow.size()) - 1);
  f = shown + 1 < static_cast<int>(ImagesShow.size()) ? shown + 1 : 0;
  // A frame of no time leaves progress at 0: the picture already fading gives way.
  stopRoutine(fading_);
  fading_ = startRoutine(FadeIn(shown));
}

Routine ScreenSaver::FadeIn(int i) {
  UiImage* picture = image.get();
  if (!picture) co_return;
  picture->sprite = ImagesShow[static_cast<size_t>(i)];
  Color tint = picture->color;
  tint.a = 0;
  picture->color = tint;
  progress = 0;
  while (progress < 1) {
    if (UiImage* live = image.get()) {
      // The opacity is counted as if out of 255, and anything above 1 is opaque: the picture is
      // fully shown after the first few milliseconds of its turn.
      tint.a = std::min(1.0f, 255 * progress);
      live->color = tint;
    }
    progress += engine().time().deltaTime * kProgressPerSecond;
    co_await nextFrame();
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g", progress);
  logLine(text);
  progress = 0;
}

}  // namespace rd
