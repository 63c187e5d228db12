#include "sandbox/tools/release_speed.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace rd {

namespace {
// A press and release within one instant still spans a frame of finger travel.
constexpr double kShortestSpan = 1.0 / 120.0;
// A sample this close to the window's start counts as taken at it (clock sums are not exact).
constexpr double kTimeSlack = 1e-6;
}  // namespace

void ReleaseSpeed::press(double time, Vec2 at) {
  samples_.clear();
  samples_.push_back({time, at});
}

void ReleaseSpeed::move(double time, Vec2 at) {
  if (samples_.empty()) return;
  samples_.push_back({time, at});
  // Keep one sample from before the window: it is where the finger was when the window opened.
  while (samples_.size() > 2 && samples_[1].time <= time - kWindow + kTimeSlack) samples_.pop_front();
}

Vec2 ReleaseSpeed::velocityAt(double time, Vec2 at) const {
  if (samples_.empty()) return {0, 0};
  // The finger stays where it was last seen until its next sample: the latest sample at or before
  // the window's start is where it was then, and the press is the start of a shorter hold.
  const double from = time - kWindow + kTimeSlack;
  const Sample* start = &samples_.front();
  for (const Sample& s : samples_)
    if (s.time <= from) start = &s;
  const double span = std::max(std::min(time - start->time, kWindow), kShortestSpan);
  return (at - start->at) / static_cast<float>(span);
}

bool ReleaseSpeed::throws(double time, Vec2 at) const { return glm::length(velocityAt(time, at)) > kThrowSpeed; }

}  // namespace rd
