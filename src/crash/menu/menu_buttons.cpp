/*
 * Implements four independent one-step button actions: hiding an object, opening a link, scaling
 * on press and loading a scene. They share no state.
 */
#include "crash/menu/menu_buttons.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/links.h"

namespace rd::crash {

void TextRewVideo::describe(TypeBuilder<TextRewVideo>& t) { t.method("HideGO", &TextRewVideo::HideGO); }

void TextRewVideo::HideGO() { hide(&object()); }

void LinkButton::describe(TypeBuilder<LinkButton>& t) {
  t.field("URL", &LinkButton::URL).method("OnClick", &LinkButton::OnClick);
}

void LinkButton::OnClick() { openLink(URL); }

void ButtonEffect::describe(TypeBuilder<ButtonEffect>& t) {
  // The two events are registered under names that differ from the C++ methods, so a binding by
  // name needs the registered ones.
  t.field("r_tform", &ButtonEffect::r_tform)
      .method("onPointerDown", &ButtonEffect::onPointerDownEvent)
      .method("onPointerUp", &ButtonEffect::onPointerUpEvent);
}

void ButtonEffect::onPointerDownEvent() { scaleTo(kPressed); }

void ButtonEffect::onPointerUpEvent() { scaleTo(1.0f); }

// Sets an absolute scale, so repeated presses do not add up, and a release ends at 1 whatever the
// scale was before.
void ButtonEffect::scaleTo(float s) {
  Object* target = r_tform ? r_tform.get() : &object();
  if (target) target->setLocalScale(Vec3(s, s, 1.0f));
}

void lvlButton::describe(TypeBuilder<lvlButton>& t) { t.method("LoadLevel", &lvlButton::LoadLevel); }

void lvlButton::LoadLevel() { engine().loadScene(1); }

}  // namespace rd::crash
