#include "rescue/movers/wave.h"

#include <cmath>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"

namespace rd::rescue {
namespace {
// Past this many amplitudes from the start a tangent counts as gone to infinity (a float tangent
// near a quarter turn is about 2e7, which would throw a body far out of the physics world).
constexpr float kTangentCap = 1000;
}  // namespace

bool waveIsStill(Vec3 amplitude, Vec3 frequency) {
  for (int a = 0; a < 3; ++a) {
    if (!std::isfinite(amplitude[a]) || !std::isfinite(frequency[a])) return true;
  }
  const Vec3 reach = amplitude * frequency;
  return reach.x == 0 && reach.y == 0 && reach.z == 0;
}

float waveAxis(Wave f, float start, float amplitude, float frequency, float t, float held, bool& degenerate) {
  const float x = t * frequency;
  switch (f) {
    case Wave::Sine: return start + amplitude * std::sin(x);
    case Wave::Cosine: return start + amplitude * std::cos(x);
    case Wave::Tangent: {
      const float v = std::tan(x);
      if (!std::isfinite(v) || std::fabs(v) > kTangentCap) {
        degenerate = true;
        return held;
      }
      return start + amplitude * v;
    }
  }
  return held;
}

float levelSeconds(const Behaviour& who) { return static_cast<float>(who.engine().time().timeSinceLevelLoad); }

void warnDegenerateTangent(const Behaviour& who, bool& warned) {
  if (warned) return;
  warned = true;
  warn(who, "a tangent ran off to infinity; the axis holds its last place there");
}

}  // namespace rd::rescue
