/*
 * Turns each accepted request into a new text object and a routine that moves, fades and finally
 * destroys it. The count of live labels goes up in show and down at the end of the routine, so
 * each path out of the loop must reach that decrement. The time of the last label drives both the
 * minimum gap and the stacking.
 */
#include "crash/run/score_popups.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "shell/localization_manager.h"

namespace rd::crash {

namespace {
const Color kHitColor{1.0f, 0.94f, 0.55f, 1}, kFractureColor{1.0f, 0.33f, 0.33f, 1}, kTornColor{1.0f, 0.62f, 0.2f, 1};
}  // namespace

void ScorePopups::describe(TypeBuilder<ScorePopups>& t) {
  t.field("lifetime", &ScorePopups::lifetime)
      .field("rise", &ScorePopups::rise)
      .field("hitFontSize", &ScorePopups::hitFontSize)
      .field("bigFontSize", &ScorePopups::bigFontSize)
      .field("maxShown", &ScorePopups::maxShown)
      .field("minGap", &ScorePopups::minGap);
}

// The English text also serves when the table exists but has no entry for the key.
std::string ScorePopups::word(std::string_view key, std::string_view english) {
  if (LocalizationManager* table = LocalizationManager::instance.get())
    if (auto w = table->GetWord(key)) return *w;
  return std::string(english);
}

void ScorePopups::show(const std::string& text, Vec2 where, int kind) {
  double now = engine().time().time;
  // Refused labels are dropped, not queued, and do not touch the time of the last label. A
  // negative lastShown_ means none has been shown yet, so the first is never held back by the gap.
  if (shown_ >= maxShown || (lastShown_ >= 0 && now - lastShown_ < minGap)) return;
  // A burst of hits in one place stacks its labels instead of printing them over each other.
  stacked_ = lastShown_ >= 0 && now - lastShown_ < lifetime * 0.5 ? (stacked_ + 1) % 4 : 0;
  where.y += stacked_ * stackStep;
  lastShown_ = now;
  Object* label = scene().createObject("Popup", &object());
  auto* rect = label->addComponent<RectTransform>();
  rect->sizeDelta = {360, 60};
  auto* txt = label->addComponent<UiText>();
  txt->text = text;
  txt->bold = true;
  txt->wrap = false;
  txt->fontSize = kind == kHit ? hitFontSize : bigFontSize;
  txt->color = kind == kFracture ? kFractureColor : kind == kTorn ? kTornColor : kHitColor;
  ++shown_;
  startRoutine(riseAndFade(Ref<Object>(label), where));
}

Routine ScorePopups::riseAndFade(Ref<Object> label, Vec2 where) {
  for (float t = 0; t < lifetime; t += engine().time().deltaTime) {
    Object* o = label.get();
    Camera* cam = Camera::main();
    if (!o || !cam) break;
    float k = t / lifetime;
    // Projected anew each frame, so the label keeps to its place in the world while the camera
    // moves. Viewport coordinates run from 0 to 1 like anchors, so they can be used directly.
    Vec2 at = cam->worldToViewport(Vec3(where.x, where.y + rise * k, 0));
    if (auto* rect = o->getComponent<RectTransform>()) rect->anchorMin = rect->anchorMax = at;
    // Opaque for the first 60 percent of its life, then fading evenly: at k = 0.8 the alpha is 0.2
    // / 0.4 = 0.5.
    if (auto* txt = o->getComponent<UiText>()) txt->color.a = k < 0.6f ? 1.0f : (1 - k) / 0.4f;
    co_await nextFrame();
  }
  --shown_;
  if (Object* o = label.get()) scene().destroy(o);
}

}  // namespace rd::crash
