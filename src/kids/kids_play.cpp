/*
 * Small helpers shared by the kids behaviours for filtering touches, playing sounds, comparing and
 * moving points, and quitting.
 */
#include "kids/kids_play.h"

#include <cstdio>

#include <glm/geometric.hpp>

#include "platform/audio/sound_names.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/services/settings_store.h"

namespace rd::kids {
namespace {

// Compares the rounded text, not the distance: 1.001 and 1.004 both print 1.00 and match, while
// 1.004 and 1.006 print 1.00 and 1.01 and do not.
bool samePrinted(float a, float b) {
  char x[32], y[32];
  std::snprintf(x, sizeof x, "%.2f", a);
  std::snprintf(y, sizeof y, "%.2f", b);
  return std::string_view(x) == std::string_view(y);
}

}  // namespace

bool palmOnScreen() { return input().touchCount() >= kPalmFingers; }

void playSound(std::string_view name) { playSoundByName(name); }

bool samePrinted(const Vec3& a, const Vec3& b) {
  return samePrinted(a.x, b.x) && samePrinted(a.y, b.y) && samePrinted(a.z, b.z);
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const Vec3 d = to - from;
  const float length = glm::length(d);
  // The zero check keeps coinciding points away from the division below even when maxStep is
  // negative.
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

void quitSaving(const Component& who) {
  settings().save();
  who.engine().quit();
}

}  // namespace rd::kids
