#pragma once
// What the two kinds of runner player share: the finger taken once per game, the start of play,
// following the finger and the hit test, and the death that ends the run. `PlayerControl` (the
// finger variant's one player) and `PlayerFall` (every ragdoll of the ragdoll variant) differ only
// in what their frame loop steps once play runs.
#include <string>

#include "platform/core/registry.h"

namespace rd::runner {

class RunnerPlayer : public Behaviour {
public:
  Vec3 m_fingerPosition{0.0f};  // the finger in the world, z 0
  bool m_fingerOnScreen = false;
  bool Play = false;            // set by the start button
  // Units the player is held above the finger, so the finger never hides it.
  float FingerOffset = 1.3f;
  // Units around the player's centre that an enemy must reach to end the run.
  float HitRadius = 0.22f;

  bool FingerOnScreen() const { return m_fingerOnScreen; }
  // Screen widgets under the pointer at the last hit test.
  int raycastResult() const { return raycastHits_; }

  void GameBegin();
  void FingerMove();
  void CheckCollision();
  // Ends the run once: later deaths of the same run change nothing.
  void Die();

protected:
  template <class T>
  static void describeShared(TypeBuilder<T>& t) {
    t.field("Play", &T::Play)
        .field("m_fingerOnScreen", &T::m_fingerOnScreen)
        .field("m_fingerPosition", &T::m_fingerPosition)
        .field("FingerOffset", &T::FingerOffset)
        .field("HitRadius", &T::HitRadius)
        .method("GameBegin", &T::GameBegin)
        .method("Die", &T::Die);
  }
  // Step 1 of the frame loop: takes the finger once play was asked for. True while the run plays.
  bool takeFingerAndCheckPlay();

private:
  int raycastHits_ = 0;
};

}  // namespace rd::runner
