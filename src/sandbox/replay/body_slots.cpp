#include "sandbox/replay/body_slots.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"

namespace rd {

BodySlots::BodySlots(int slots)
    : owners_(static_cast<std::size_t>(slots)),
      handleOf_(static_cast<std::size_t>(slots), 0),
      taken_(static_cast<std::size_t>(slots), false) {
  free_.reserve(static_cast<std::size_t>(slots));
  clear();
}

void BodySlots::clear() {
  free_.clear();
  for (int s = capacity() - 1; s >= 0; --s) {
    owners_[s].reset();
    taken_[s] = false;
    free_.push_back(s);
  }
  std::fill(slotOfHandle_.begin(), slotOfHandle_.end(), -1);
  used_ = 0;
}

int BodySlots::find(const RigidBody2D& body) const {
  const std::uint32_t h = body.handleIndex();
  if (h >= slotOfHandle_.size()) return -1;
  const int s = slotOfHandle_[h];
  // A handle number is reused by later things; the slot is this body's only while its owner is it.
  return s >= 0 && owners_[s].get() == &body ? s : -1;
}

int BodySlots::take(RigidBody2D& body) {
  if (free_.empty()) return -1;
  const std::uint32_t h = body.handleIndex();
  if (h >= slotOfHandle_.size()) slotOfHandle_.resize(h + 1 + h / 2, -1);
  // The handle's previous holder, if it still had a slot, is gone: its slot is freed by the sweep.
  const int s = free_.back();
  free_.pop_back();
  owners_[s] = &body;
  handleOf_[s] = h;
  taken_[s] = true;
  slotOfHandle_[h] = s;
  ++used_;
  return s;
}

void BodySlots::release(int slot) {
  const std::uint32_t h = handleOf_[slot];
  if (h < slotOfHandle_.size() && slotOfHandle_[h] == slot) slotOfHandle_[h] = -1;
  owners_[slot].reset();
  taken_[slot] = false;
  free_.push_back(slot);
  --used_;
}

}  // namespace rd
