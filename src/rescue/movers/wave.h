#pragma once
// What the rescue oscillators share: a value that swings about its start by an amplitude times a
// sine, cosine or tangent of time times a frequency, per axis.
#include <string>

#include "platform/core/math.h"

namespace rd {
class Behaviour;
}

namespace rd::rescue {

enum class Wave { Sine = 0, Cosine = 1, Tangent = 2 };

// True when no axis has both an amplitude and a frequency, so the oscillator would never move (or
// a value is not a number); the caller then stays still and says so once.
bool waveIsStill(Vec3 amplitude, Vec3 frequency);

// One axis: start + amplitude * f(t * frequency). A tangent that runs off to infinity (at an odd
// multiple of a quarter turn) gives no new value: `held` is returned instead.
float waveAxis(Wave f, float start, float amplitude, float frequency, float t, float held, bool& degenerate);

// Time since the level was loaded, in seconds, as the oscillators read it.
float levelSeconds(const Behaviour& who);

// Logs once per behaviour that a tangent ran off to infinity and the axis was held.
void warnDegenerateTangent(const Behaviour& who, bool& warned);

}  // namespace rd::rescue
