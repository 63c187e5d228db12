#include "platform/core/random.h"

namespace rd {

std::mt19937_64& Random::engine() {
  static std::mt19937_64 e(20261223);
  return e;
}

void Random::seed(uint64_t s) { engine().seed(s); }

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Uniform without modulo bias; written out because distributions differ between libraries.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t x;
  do x = engine()(); while (x >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(x % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(engine()() >> 40) / 16777215.0f;
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace rd
