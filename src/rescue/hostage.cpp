/*
 * Spawns an innocent figure and centres it on this object as its child; if the spawn fails,
 * nothing more happens.
 */
#include "rescue/hostage.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"

namespace rd::rescue {

void Hostage::describe(TypeBuilder<Hostage>& t) { t.field("Innocent", &Hostage::Innocent); }

void Hostage::start() {
  Object* figure = spawn(*this, Innocent, Vec3(0));
  if (!figure) return;
  figure->setParent(&object(), false);
  figure->setLocalPosition(Vec3(0));
}

}  // namespace rd::rescue
