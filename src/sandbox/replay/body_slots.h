#pragma once
// Which ring slot each recorded body owns. A body keeps its slot while it lives; the slot of a body
// that went is free for the next new body. Looking a body up allocates nothing; only a body with a
// handle number above every earlier one grows the table.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"

namespace rd {

class RigidBody2D;

class BodySlots {
public:
  explicit BodySlots(int slots);

  int capacity() const { return static_cast<int>(owners_.size()); }
  int used() const { return used_; }

  // The body's slot, or -1 when it has none.
  int find(const RigidBody2D& body) const;
  // A free slot for a body that has none; -1 when every slot is taken.
  int take(RigidBody2D& body);
  // Frees the slots of bodies that are gone and calls `freed(slot)` for each.
  template <class Fn>
  void sweep(Fn&& freed) {
    for (int s = 0; s < capacity(); ++s) {
      if (!taken_[s] || owners_[s].get()) continue;
      release(s);
      freed(s);
    }
  }
  RigidBody2D* owner(int slot) const { return owners_[slot].get(); }
  void clear();

private:
  void release(int slot);

  std::vector<Ref<RigidBody2D>> owners_;
  std::vector<std::uint32_t> handleOf_;  // the handle number each slot was taken for
  std::vector<bool> taken_;
  std::vector<int> free_;                 // free slots, the lowest last
  std::vector<int> slotOfHandle_;         // by handle number; -1 for none
  int used_ = 0;
};

}  // namespace rd
