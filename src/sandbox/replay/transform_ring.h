#pragma once
// The last few seconds of body poses: a ring of frames, each with one pose per body slot and the
// point the view looked at, in memory set aside once. Recording a frame overwrites the oldest when the ring is full and allocates
// nothing.
#include <cstddef>
#include <vector>

namespace rd {

// Where a body was in one frame: world units and degrees. A slot with no body in that frame is
// `absent()`.
struct BodyPose {
  float x = 0, y = 0, angle = 0;
  bool absent() const { return x != x; }  // NaN
  static BodyPose none();
};

class TransformRing {
public:
  // Room for `frames` frames of `slots` bodies each.
  TransformRing(int frames, int slots);

  int capacity() const { return capacity_; }
  int slots() const { return slots_; }
  // The frames held now, at most capacity().
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The memory the poses take, in bytes.
  std::size_t bytes() const {
    return (poses_.size() + views_.size()) * sizeof(BodyPose) + times_.size() * sizeof(double);
  }

  // Starts a frame taken at `time` (seconds) with every slot absent; the oldest frame goes when the
  // ring is full.
  void beginFrame(double time);
  // Sets a slot of the newest frame.
  void set(int slot, const BodyPose& pose);
  // Sets where the view looked in the newest frame (world units).
  void setView(float x, float y);
  // Frame k counted from the oldest (0) to the newest (size() - 1).
  double time(int k) const { return times_[index(k)]; }
  const BodyPose& view(int k) const { return views_[index(k)]; }
  const BodyPose& pose(int k, int slot) const { return poses_[index(k) * slots_ + slot]; }
  // The oldest frame in which the slot holds a pose; -1 when none does.
  int firstPresent(int slot) const;
  // Marks the slot absent in every frame held (a new body takes it over).
  void forget(int slot);
  void clear() { size_ = 0; }

private:
  std::size_t index(int k) const { return static_cast<std::size_t>((start_ + k) % capacity_); }

  int capacity_, slots_;
  int start_ = 0, size_ = 0;
  std::vector<double> times_;
  std::vector<BodyPose> views_;  // one a frame; angle unused
  std::vector<BodyPose> poses_;  // capacity_ rows of slots_ poses
};

}  // namespace rd
