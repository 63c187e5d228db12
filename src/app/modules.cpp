#include "app/modules.h"

#include "platform/core/engine.h"
#include "platform/core/run_options.h"
#include "app/services_module.h"

namespace rd {

bool addGameModules(Engine& engine, const RunOptions& options, std::string& error) {
  engine.addModule(std::make_unique<ServicesModule>());
  return true;
}

}  // namespace rd
