/*
 * Hands the global registry to the register function of each part in a fixed order, the platform's
 * parts before the game's. The program calls it before it builds the engine, and ends with an
 * error code if a RegistryError comes out.
 */
#include "app/register_all.h"

#include "platform/audio/register.h"
#include "platform/core/registry.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/ui/register.h"
#include "crash/register.h"
#include "game/register.h"
#include "kids/register.h"
#include "pointer_tools/register.h"
#include "rescue/register.h"
#include "runner/register.h"
#include "sandbox/register.h"
#include "shell/register.h"

namespace rd {

void registerAllTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call after a failed one returns at once instead of registering the
  // first types again.
  done = true;
  Registry& r = Registry::global();
  registerRenderTypes(r);
  registerPhysicsTypes(r);
  registerUiTypes(r);
  registerAudioTypes(r);
  registerShellTypes(r);
  registerGameTypes(r);
  registerSandboxTypes(r);
  registerPointerToolsTypes(r);
  registerCrashTypes(r);
  registerRescueTypes(r);
  registerKidsTypes(r);
  registerRunnerTypes(r);
}

}  // namespace rd
