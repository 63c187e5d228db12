#pragma once
// Measures what the loopback device rendered.
#include <algorithm>
#include <cmath>
#include <vector>

namespace rd::test {

struct Measure {
  double seconds = 0;  // from the first to the last sounding sample
  float peak = 0;
};

inline Measure measure(const std::vector<float>& out, int rate = 44100, float sounding = 0.01f) {
  auto loud = [sounding](float v) { return std::fabs(v) > sounding; };
  auto first = std::find_if(out.begin(), out.end(), loud);
  auto last = std::find_if(out.rbegin(), out.rend(), loud);
  Measure m;
  if (first != out.end()) m.seconds = static_cast<double>(last.base() - first) / rate;
  for (float v : out) m.peak = std::max(m.peak, std::fabs(v));
  return m;
}

}  // namespace rd::test
