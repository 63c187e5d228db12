#pragma once
// A spike ball: a body part it touches comes off, and its enemy dies (once); it sets TNT off; an
// innocent it touches loses the level.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class SpikeBall : public Behaviour {
public:
  void onCollisionEnter(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;

private:
  void touch(Object& other);
};

}  // namespace rd::rescue
