#pragma once
// The runner's scores are the distance rounded to the nearest whole number, a half going to the even
// neighbour (12.5 gives 12, 13.5 gives 14), whatever the floating-point rounding mode is.
#include <cmath>

namespace rd::runner {

inline float roundHalfEven(float value) {
  const float below = std::floor(value);
  const float rest = value - below;
  if (rest > 0.5f) return below + 1;
  if (rest < 0.5f) return below;
  return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

}  // namespace rd::runner
