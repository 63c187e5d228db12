#include "sandbox_fixture.h"

#include "platform/audio/register.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/ui/register.h"
#include "sandbox/register.h"
#include "shell/register.h"

namespace rd::test {

void registerSandboxTestTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::global();
  registerPhysicsTypes(r);
  registerRenderTypes(r);
  registerAudioTypes(r);
  registerUiTypes(r);
  registerShellTypes(r);
  registerSandboxTypes(r);
}

std::string sandboxFixtureAssets() { return std::string(RAGDOLL_TEST_DATA) + "/sandbox"; }

}  // namespace rd::test
