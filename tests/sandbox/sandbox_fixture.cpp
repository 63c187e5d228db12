/*
 * Gives the sandbox tests the game's full type registration and their asset folder.
 */
#include "sandbox_fixture.h"

#include "app/register_all.h"

namespace rd::test {

void registerSandboxTestTypes() { registerAllTypes(); }

std::string sandboxFixtureAssets() { return std::string(RAGDOLL_TEST_DATA) + "/sandbox"; }

}  // namespace rd::test
