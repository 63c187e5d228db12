/*
 * Ties each behaviour class of the playground to a text name inside the "pointer_tools" scope of
 * the registry. It holds no state of its own; the registry passed in receives everything.
 */
#include "pointer_tools/register.h"

#include "pointer_tools/back_to_hub.h"
#include "pointer_tools/body_particle_manager.h"
#include "pointer_tools/brain_damage_handler.h"
#include "pointer_tools/bullet_collision.h"
#include "pointer_tools/bullets.h"
#include "pointer_tools/chosen_item_marks.h"
#include "pointer_tools/default_pistol.h"
#include "pointer_tools/default_rifle.h"
#include "pointer_tools/fixed_joint.h"
#include "pointer_tools/mouse_interaction_script.h"
#include "pointer_tools/play_button_clicked.h"
#include "pointer_tools/player_collision.h"
#include "pointer_tools/sound_player.h"
#include "pointer_tools/spawn_stuff.h"

namespace rd {

void registerPointerToolsTypes(Registry& registry) {
  using namespace pointer_tools;
  // Every add below goes through this scope object and not through the registry itself, which is
  // what puts the names under "pointer_tools".
  auto mode = registry.scope("pointer_tools");
  // The text is separate from the C++ class name: renaming a class leaves the registered name as
  // it was, and the mixed capitals are part of it.
  mode.add<mouseInteractionScript>("mouseInteractionScript");
  mode.add<fixedJoint>("fixedJoint");
  mode.add<SpawnStuff>("SpawnStuff");
  mode.add<playButtonClicked>("playButtonClicked");
  mode.add<defaultPistol>("defaultPistol");
  mode.add<DefaultRifle>("DefaultRifle");
  mode.add<Bullets>("Bullets");
  mode.add<bulletCollision>("bulletCollision");
  mode.add<brainDamageHandler>("brainDamageHandler");
  mode.add<bodyParticleManager>("bodyParticleManager");
  mode.add<soundPlayer>("soundPlayer");
  mode.add<playerCollision>("playerCollision");
  mode.add<BackToHub>("BackToHub");
  mode.add<ChosenItemMarks>("ChosenItemMarks");
}

}  // namespace rd
