/*
 * Attaches to a spawned item the facts needed to make it again, and registers them by name.
 */
#include "sandbox/contraption/spawn_record.h"

#include "platform/core/object.h"
#include "platform/render/sprite_codec.h"

namespace rd {

void SpawnRecord::describe(TypeBuilder<SpawnRecord>& t) {
  t.field("Template", &SpawnRecord::Template)
      .field("Skin", &SpawnRecord::Skin)
      .field("NormalSkin", &SpawnRecord::NormalSkin)
      .field("Letter", &SpawnRecord::Letter)
      .field("Ground", &SpawnRecord::Ground)
      .field("Size", &SpawnRecord::Size);
}

SpawnRecord& SpawnRecord::of(Object& item) {
  // An existing record is reused with its values, so repeated calls do not stack up records.
  if (auto* record = item.getComponent<SpawnRecord>()) return *record;
  return *item.addComponent<SpawnRecord>();
}

}  // namespace rd
