#include "app/modules.h"

#include "platform/core/engine.h"
#include "platform/core/run_options.h"
#include "app/services_module.h"
#include "platform/audio/audio_module.h"
#include "platform/physics/physics2d.h"
#include "platform/render/render_module.h"

namespace rd {

bool addGameModules(Engine& engine, const RunOptions& options, std::string& error) {
  engine.addModule(std::make_unique<ServicesModule>());
  engine.addModule(std::make_unique<Physics2D>());
  auto render = RenderModule::open(options.headless, options.windowWidth, options.windowHeight, error);
  if (!render) return false;
  engine.addModule(std::move(render));
  engine.addModule(std::make_unique<AudioModule>(options.headless && !options.audio));
  return true;
}

}  // namespace rd
