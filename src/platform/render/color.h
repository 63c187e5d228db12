#pragma once
// Colour helpers for drawing: the game's Color (straight alpha, channels 0..1).
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rd {

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color withAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Component-wise product: a tint applied to a colour.
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

inline Color lerp(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

inline std::uint8_t toByte(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// Below this opacity a draw cannot change a pixel, so it is skipped.
inline bool isInvisible(const Color& c) { return c.a < 0.5f / 255.0f; }

}  // namespace rd
