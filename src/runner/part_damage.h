#pragma once
// The fade of a ragdoll part under hits by enemies: the outer picture loses 0.2 of its opacity a hit
// until it is gone (6 hits), then the inner picture does the same (6 more). Each hit splashes blood
// at the contact points. BodyParts and ChestPart differ in which pictures fade and what the last hit
// does.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd::runner {

class NewPlayground;

class PartDamage : public Behaviour {
public:
  static constexpr float kStep = 0.2f;  // opacity a hit takes

  Ref<NewPlayground> newPlayground;  // found on the first frame
  float f = 1;  // opacity of the outer picture
  float g = 1;  // opacity of the inner picture

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;

protected:
  template <class T>
  static void describeShared(TypeBuilder<T>& t) {
    t.field("f", &T::f).field("g", &T::g);
  }
  // One hit: the outer picture fades first, then the inner one.
  void takeHit();
  virtual void setOuterOpacity(float opacity) = 0;
  virtual void setInnerOpacity(float opacity) = 0;
  // After a hit that faded the inner picture.
  virtual void innerFaded() = 0;
};

}  // namespace rd::runner
