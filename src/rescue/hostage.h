#pragma once
// An innocent of a level: the figures named "Allie" that a level authors are switched off when it
// starts, so the hostage puts its innocent ragdoll in place on its first frame, frozen where it
// stands. A knife or arrow that strikes it loses the level.
#include "platform/core/registry.h"

namespace rd::rescue {

class Hostage : public Behaviour {
public:
  static void describe(TypeBuilder<Hostage>& t);

  TemplateRef Innocent = {"rescue/innocent"};  // the ragdoll, its parts named "Allie..."

  void start() override;
};

}  // namespace rd::rescue
