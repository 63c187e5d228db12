/*
 * Registers the physics, render, UI, shell and sandbox types in the global registry; the static
 * flag makes repeat calls from later tests return at once.
 */
#include "play_fixture.h"

#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/ui/register.h"
#include "sandbox/register.h"
#include "shell/register.h"

namespace rd::test {

void PlayTest::registerTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::global();
  registerPhysicsTypes(r);
  registerRenderTypes(r);
  registerUiTypes(r);
  registerShellTypes(r);
  registerSandboxTypes(r);
}

}  // namespace rd::test
