/*
 * Keeps frames as rows of one flat array, read oldest first through index(), which wraps round
 * from start_. beginFrame has to open a row before set or setView, which write to the newest row
 * and do nothing on an empty ring. NaN marks absence, so a pose at 0, 0 remains valid.
 */
#include "sandbox/replay/transform_ring.h"

#include <algorithm>
#include <limits>

namespace rd {

BodyPose BodyPose::none() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return {nan, nan, nan};
}

TransformRing::TransformRing(int frames, int slots)
    : capacity_(std::max(1, frames)),
      slots_(std::max(1, slots)),
      times_(static_cast<std::size_t>(capacity_), 0.0),
      views_(static_cast<std::size_t>(capacity_), BodyPose::none()),
      poses_(static_cast<std::size_t>(capacity_) * static_cast<std::size_t>(slots_), BodyPose::none()) {}

void TransformRing::beginFrame(double time) {
  if (size_ < capacity_) {
    ++size_;
  } else {
    // The oldest row becomes the newest: with capacity 3 and start_ 0, start_ moves to 1 and
    // index(2) is 3 % 3, row 0.
    start_ = (start_ + 1) % capacity_;
  }
  const std::size_t row = index(size_ - 1);
  times_[row] = time;
  views_[row] = BodyPose::none();
  auto first = poses_.begin() + static_cast<std::ptrdiff_t>(row * slots_);
  std::fill(first, first + slots_, BodyPose::none());
}

void TransformRing::set(int slot, const BodyPose& pose) {
  // A slot outside the range would land in another frame's row.
  if (empty() || slot < 0 || slot >= slots_) return;
  poses_[index(size_ - 1) * slots_ + slot] = pose;
}

void TransformRing::setView(float x, float y) {
  if (!empty()) views_[index(size_ - 1)] = {x, y, 0};
}

int TransformRing::firstPresent(int slot) const {
  if (slot < 0 || slot >= slots_) return -1;
  for (int k = 0; k < size_; ++k)
    if (!pose(k, slot).absent()) return k;
  return -1;
}

void TransformRing::forget(int slot) {
  if (slot < 0 || slot >= slots_) return;
  for (int k = 0; k < size_; ++k) poses_[index(k) * slots_ + slot] = BodyPose::none();
}

}  // namespace rd
