#pragma once
// Holds the sandbox's weather effects; the screen's rain, snow and sun buttons switch them.
#include "platform/core/registry.h"

namespace rd {

class Weather : public Behaviour {
public:
  static void describe(TypeBuilder<Weather>& t) { t.field("Rain", &Weather::Rain).field("Snow", &Weather::Snow); }

  Ref<Object> Rain;  // the rain effect's object, shown while it rains
  Ref<Object> Snow;  // the snow effect's object
};

}  // namespace rd
