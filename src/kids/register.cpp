/*
 * Makes the kids behaviours known to the registry, each under a string equal to its class name. A
 * new behaviour needs both its header included here and an add line of its own.
 */
#include "kids/register.h"

#include "kids/appear_animation.h"
#include "kids/back_manager.h"
#include "kids/button_script.h"
#include "kids/cloud_move.h"
#include "kids/destroy_by_boundary.h"
#include "kids/destroy_by_time.h"
#include "kids/destroy_by_touch.h"
#include "kids/fruit_controller.h"
#include "kids/fruit_move.h"
#include "kids/fruit_to_monkey.h"
#include "kids/game_controller_santa.h"
#include "kids/ice_controller.h"
#include "kids/level_controller.h"
#include "kids/level_detail.h"
#include "kids/load_controller.h"
#include "kids/main_controller.h"
#include "kids/monkey.h"
#include "kids/monkey_reach.h"
#include "kids/number_script.h"
#include "kids/parental_gate.h"
#include "kids/star_disappear_when_collider.h"
#include "kids/star_mover.h"

namespace rd {

// The function lives in rd while the classes live in rd::kids, hence the using directive in its
// body.
void registerKidsTypes(Registry& registry) {
  using namespace kids;
  // The types below are added through this scope object, not on the registry itself; one added on
  // the registry directly would not go through the kids scope.
  auto m = registry.scope("kids");
  // The name is a plain string, independent of the type, so renaming a class does not change the
  // name it is registered under.
  m.add<AppearAnimation>("AppearAnimation");
  m.add<BackManager>("BackManager");
  m.add<ButtonScript>("ButtonScript");
  m.add<CloudMove>("CloudMove");
  m.add<DestroyByBoundary>("DestroyByBoundary");
  m.add<DestroyByTime>("DestroyByTime");
  m.add<DestroyByTouch>("DestroyByTouch");
  m.add<FruitController>("FruitController");
  m.add<FruitMove>("FruitMove");
  m.add<FruitToMonkey>("FruitToMonkey");
  m.add<GameControllerSanta>("GameControllerSanta");
  m.add<IceController>("IceController");
  m.add<LevelController>("LevelController");
  m.add<LevelDetail>("LevelDetail");
  m.add<LoadController>("LoadController");
  m.add<MainController>("MainController");
  m.add<Monkey>("Monkey");
  m.add<MonkeyReach>("MonkeyReach");
  m.add<NumberScript>("NumberScript");
  m.add<ParentalGate>("ParentalGate");
  m.add<StarDisappearWhenCollider>("StarDisappearWhenCollider");
  m.add<StarMover>("StarMover");
}

}  // namespace rd
