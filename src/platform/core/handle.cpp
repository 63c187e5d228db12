/*
 * Keeps one process-wide table of slots, each holding a pointer and a generation, and reuses freed
 * slots last-in first-out. A lookup succeeds when the caller's generation still matches the
 * slot's.
 */
#include "platform/core/handle.h"

namespace rd {

std::vector<HandleTable::Slot>& HandleTable::slots() {
  static std::vector<Slot> s(1);  // slot 0 is never used: index 0 means "no handle"
  return s;
}

std::vector<uint32_t>& HandleTable::freeList() {
  static std::vector<uint32_t> f;
  return f;
}

uint32_t HandleTable::acquire(Handled* owner) {
  auto& s = slots();
  auto& f = freeList();
  uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.push_back({});
  }
  s[index].ptr = owner;
  return index;
}

void HandleTable::release(uint32_t index) {
  auto& slot = slots()[index];
  slot.ptr = nullptr;
  // Makes old handles stale before the slot is reused: a Ref taken at generation 1 finds 2 here
  // and reads as null, even with a new owner in the slot.
  ++slot.generation;
  freeList().push_back(index);
}

Handled* HandleTable::lookup(uint32_t index, uint32_t generation) {
  auto& s = slots();
  if (index >= s.size()) return nullptr;
  const Slot& slot = s[index];
  return slot.generation == generation ? slot.ptr : nullptr;
}

uint32_t HandleTable::generation(uint32_t index) { return slots()[index].generation; }

}  // namespace rd
