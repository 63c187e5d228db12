#pragma once
// The scene's holder of the blood splash that hit body parts spawn.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd::runner {

class NewPlayground : public Behaviour {
public:
  static void describe(TypeBuilder<NewPlayground>& t) { t.field("Blood", &NewPlayground::Blood); }

  TemplateRef Blood;
};

}  // namespace rd::runner
