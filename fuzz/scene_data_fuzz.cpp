// libFuzzer target for scene files, read with the game's real type registry: any text loads or
// fails with one LoadError, and a failed load leaves nothing behind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = [] {
    rd::registerAllTypes();
    return true;
  }();
  (void)ready;
  // Never destroyed: at exit the other statics (handles, draw lists) may already be gone, and the
  // engine's kept templates would be torn down after them.
  static rd::Engine& engine = *new rd::Engine(RAGDOLL_SOURCE_ASSETS);
  rd::LogCapture quiet;  // load errors are the expected outcome; keep them off the fuzzer's output
  const std::size_t before = engine.scene().objectCount();
  try {
    auto built = engine.data().buildSceneText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (rd::Object* root : built.roots) engine.scene().destroyImmediate(root);
  } catch (const rd::LoadError&) {
  }
  if (engine.scene().objectCount() != before) __builtin_trap();
  return 0;
}
