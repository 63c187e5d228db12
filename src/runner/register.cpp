/*
 * Adds the runner's components to the registry, each under a string equal to its class name and
 * all within the scope "runner".
 */
#include "runner/register.h"

#include "runner/body_parts.h"
#include "runner/chest_part.h"
#include "runner/enemy1.h"
#include "runner/event_script.h"
#include "runner/game_controller.h"
#include "runner/new_playground.h"
#include "runner/player_control.h"
#include "runner/player_fall.h"
#include "runner/run_down.h"
#include "runner/star_script.h"
#include "runner/ui_manager.h"

namespace rd {

void registerRunnerTypes(Registry& registry) {
  using namespace runner;
  auto mode = registry.scope("runner");
  mode.add<GameController>("GameController");
  mode.add<EventScript>("EventScript");
  mode.add<Enemy1>("Enemy1");
  mode.add<PlayerControl>("PlayerControl");
  mode.add<PlayerFall>("PlayerFall");
  mode.add<RunDown>("RunDown");
  mode.add<StarScript>("StarScript");
  mode.add<UIManager>("UIManager");
  mode.add<NewPlayground>("NewPlayground");
  // This class and ChestPart stand for PartDamage, which has pure virtual methods and cannot be
  // created itself.
  mode.add<BodyParts>("BodyParts");
  mode.add<ChestPart>("ChestPart");
}

}  // namespace rd
