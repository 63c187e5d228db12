#pragma once
// The game's random numbers: seedable so that tests and headless runs repeat exactly.
#include <cstdint>
#include <random>

namespace rd {

class Random {
public:
  static void seed(uint64_t s);
  // [lo, hi): the upper bound is never drawn; hi <= lo gives lo.
  static int range(int lo, int hi);
  // [lo, hi]: both bounds included.
  static float range(float lo, float hi);
  // [0, 1].
  static float value();
  static std::mt19937_64& engine();
};

}  // namespace rd
