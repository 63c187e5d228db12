#pragma once
// What every kids behaviour shares: a tap counts only when fewer than three fingers rest on the
// screen (a palm or a whole hand is ignored), sounds are named by resource path, positions are
// compared as they print with two decimals, and the back key saves the progress before it quits.
#include <string_view>

#include "platform/core/math.h"

namespace rd {
class Component;
}

namespace rd::kids {

// Three or more fingers at once: a palm or a hand lying on the screen, not a child's tap.
inline constexpr int kPalmFingers = 3;
bool palmOnScreen();

// The sounds of these scenes, by resource path.
inline constexpr std::string_view kClickSound = "Sounds/click";
inline constexpr std::string_view kStarSound = "Sounds/swooshing";
inline constexpr std::string_view kIceSound = "Sounds/icecrack";
void playSound(std::string_view name);

// True when both points print the same with two decimals per component ("1.25, -0.50, 0.00").
bool samePrinted(const Vec3& a, const Vec3& b);

// Steps from `from` towards `to` by at most `maxStep`, landing exactly on `to` when it is closer.
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);

// Saves the store and quits (the device's back key).
void quitSaving(const Component& who);

}  // namespace rd::kids
