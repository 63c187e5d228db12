#include "app/modules.h"

#include "app/ads_overlay_module.h"
#include "app/services_module.h"
#include "app/world_pointer_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/run_options.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/render/render_module.h"
#include "platform/services/ads_service.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_module.h"

namespace rd {

bool addGameModules(Engine& engine, const RunOptions& options, std::string& error) {
  auto render = RenderModule::open(options.headless, options.windowWidth, options.windowHeight, error);
  if (!render) return false;
  render->renderer().fonts().setAssetsRoot(engine.assetsRoot());
  auto in = std::make_unique<InputModule>();
  // An ad on screen takes the presses before the game sees them.
  in->state().setPressFilter([](Vec2 p) {
    glm::ivec2 s = screenSize();
    return ads().handlePointer(static_cast<int>(p.x), static_cast<int>(p.y), s.x, s.y);
  });
  // Android may end a backgrounded app without notice: keep progress safe first.
  in->setBackgroundHook([](bool background) {
    if (background) settings().save();
  });
  // Frame order: input, services, physics, pointer on colliders, drawing (world, UI, ads), sound.
  engine.addModule(std::move(in));
  engine.addModule(std::make_unique<ServicesModule>());
  engine.addModule(std::make_unique<Physics2D>());
  engine.addModule(std::make_unique<WorldPointerModule>());
  engine.addModule(std::move(render));
  engine.addModule(std::make_unique<UiModule>());
  engine.addModule(std::make_unique<AdsOverlayModule>());
  engine.addModule(std::make_unique<AudioModule>(options.headless && !options.audio));
  return true;
}

}  // namespace rd
