/*
 * Registers the normal skin table as a field for scene data.
 */
#include "sandbox/ragdoll/normal_charactor.h"

namespace rd {

void NormalCharactor::describe(TypeBuilder<NormalCharactor>& t) {
  t.field("NormalRegdool", &NormalCharactor::NormalRegdool);
}

}  // namespace rd
