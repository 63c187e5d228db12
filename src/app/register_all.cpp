#include "app/register_all.h"

#include "platform/audio/register.h"
#include "platform/core/registry.h"

namespace rd {

void registerAllTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::global();
  registerAudioTypes(r);
}

}  // namespace rd
