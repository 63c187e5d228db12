/*
 * Hides its object on enable in any scene but `levelname`, and otherwise polls the game manager
 * for the level's end.
 */
#include "rescue/screens/help.h"

#include "platform/core/engine.h"
#include "rescue/game_manager.h"

namespace rd::rescue {

void Help::describe(TypeBuilder<Help>& t) { t.field("levelname", &Help::levelname); }

void Help::onEnable() {
  if (scene().name() != levelname) object().setActive(false);
}

void Help::update() {
  // Searched again each frame until a manager is found.
  if (!gameManager_) gameManager_ = scene().findObjectOfType<GameManager>();
  GameManager* gm = gameManager_.get();
  if (gm && (gm->GameOver || gm->gamewin)) object().setActive(false);
}

}  // namespace rd::rescue
