/*
 * Shows a digit from 0 to 9 as a sprite on its own object, if that has a sprite renderer.
 */
#include "kids/number_script.h"

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace rd::kids {

void NumberScript::describe(TypeBuilder<NumberScript>& t) {
  t.field("Number0", &NumberScript::Number0)
      .field("Number1", &NumberScript::Number1)
      .field("Number2", &NumberScript::Number2)
      .field("Number3", &NumberScript::Number3)
      .field("Number4", &NumberScript::Number4)
      .field("Number5", &NumberScript::Number5)
      .field("Number6", &NumberScript::Number6)
      .field("Number7", &NumberScript::Number7)
      .field("Number8", &NumberScript::Number8)
      .field("Number9", &NumberScript::Number9)
      .method("setNumber", &NumberScript::setNumber);
}

void NumberScript::setNumber(int i) {
  // The order is the mapping: entry i must be the picture of digit i, so 7 shows Number7.
  const SpritePtr digits[] = {Number0, Number1, Number2, Number3, Number4, Number5, Number6, Number7, Number8, Number9};
  // Must come before the lookup, as digits has only entries 0 to 9; -1 and 10 leave the sprite as
  // it was.
  if (i < 0 || i > 9) return;
  if (auto* r = object().getComponent<SpriteRenderer>()) r->sprite = digits[i];
}

}  // namespace rd::kids
