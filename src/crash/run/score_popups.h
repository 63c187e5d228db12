#pragma once
// Short labels over the play field where points were made: the points of each scoring hit, and a
// bigger one for a fracture or a torn limb. Each rises a little, fades and goes; sits on a canvas.
#include <string>

#include "platform/core/registry.h"

namespace rd::crash {

class ScorePopups : public Behaviour {
public:
  static void describe(TypeBuilder<ScorePopups>& t);

  enum Kind { kHit = 0, kFracture = 1, kTorn = 2 };

  float lifetime = 0.9f;   // seconds of game time
  float rise = 1.5f;       // world units over its life
  int hitFontSize = 26;    // canvas units
  int bigFontSize = 40;    // canvas units
  int maxShown = 10;       // labels at once; more are left out
  float minGap = 0.1f;     // seconds of game time between two labels, so a pile-up stays readable
  float stackStep = 0.9f;  // world units a label starts above the one before it while that one rises

  void show(const std::string& text, Vec2 where, int kind);
  // The word of `key` in the player's language; `english` without a language table.
  static std::string word(std::string_view key, std::string_view english);

private:
  Routine riseAndFade(Ref<Object> label, Vec2 where);
  int shown_ = 0;
  int stacked_ = 0;  // labels started one above the other in a burst
  double lastShown_ = -1;
};

}  // namespace rd::crash
