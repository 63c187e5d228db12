#pragma once
// A wait counted in real (unscaled) seconds, for screen effects that must run while the game is
// paused: at least one frame, then frames until `seconds` of real time have passed.
//
//   co_await routineEnded(startRoutine(realSeconds(engine().time(), 0.01f)));
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace rd::crash {

inline Routine realSeconds(const Time& time, float seconds) {
  float waited = 0;
  do {
    co_await nextFrame();
    waited += time.unscaledDeltaTime;
  } while (waited < seconds);
}

}  // namespace rd::crash
