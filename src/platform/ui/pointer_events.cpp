/*
 * Registers the component's two events by name with the type builder.
 */
#include "platform/ui/pointer_events.h"

namespace rd {

void PointerEvents::describe(TypeBuilder<PointerEvents>& t) {
  t.field("onPointerDown", &PointerEvents::onPointerDown).field("onPointerUp", &PointerEvents::onPointerUp);
}

}  // namespace rd
