#pragma once
// On the root of a rescue ragdoll: the figure waits frozen in place (every body kinematic, so it
// goes where its holder or a mover takes it and dynamic pieces still strike it) until an
// enemy's death, a balloon or a bomb lets it fall.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::rescue {

class RagdollBody : public Behaviour {
public:
  static void describe(TypeBuilder<RagdollBody>& t);

  std::vector<Ref<RigidBody2D>> bodypart;  // the figure's bodies

  // Lets the figure fall: every body becomes dynamic.
  void ActivateRigidbody();
  bool released() const { return released_; }

  void onEnable() override;

private:
  bool released_ = false;
};

}  // namespace rd::rescue
