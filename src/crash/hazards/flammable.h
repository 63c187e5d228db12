#pragma once
// A vehicle part that catches fire once when it runs through an oil puddle (a trigger tagged
// "Oil"); the flames ride on it for 5 seconds.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class Object;
}  // namespace rd

namespace rd::crash {

class Flammable : public Behaviour {
public:
  static void describe(TypeBuilder<Flammable>&) {}

  static constexpr float kFireLifetime = 5;  // seconds

  Ref<Object> _fire;

  void onTriggerEnter(Collider2D& other) override;

private:
  bool burnt_ = false;  // it burns once, even after its fire has gone
};

}  // namespace rd::crash
