/*
 * Shows one level's state on three sprites. start copies the level's lock and best stars out of
 * LevelController's table once, so a later change to the table does not reach an icon already
 * shown.
 */
#include "kids/level_detail.h"

#include "kids/level_controller.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace rd::kids {
namespace {

void setSprite(const Ref<Object>& o, const SpritePtr& sprite) {
  if (!o) return;
  if (auto* r = o->getComponent<SpriteRenderer>()) r->sprite = sprite;
}

}  // namespace

void LevelDetail::describe(TypeBuilder<LevelDetail>& t) {
  t.field("id", &LevelDetail::id)
      .field("levelOpen", &LevelDetail::levelOpen)
      .field("leveId", &LevelDetail::leveId)
      .field("starGot", &LevelDetail::starGot)
      .field("listStar", &LevelDetail::listStar)
      .field("numberLevel", &LevelDetail::numberLevel)
      .field("lockLevel", &LevelDetail::lockLevel)
      .field("unLockLevel", &LevelDetail::unLockLevel)
      .field("locked", &LevelDetail::locked)
      .field("star", &LevelDetail::star);
}

void LevelDetail::start() {
  LevelController::ensureLoaded();
  const int* lock = LevelController::cell(id, LevelController::kLockColumn, *this);
  const int* stars = LevelController::cell(id, LevelController::kStarColumn, *this);
  // With an id outside the table the icon keeps the sprites it came with; cell has already warned.
  if (!lock || !stars) return;
  locked = *lock;
  star = *stars;
  if (locked == 1) {
    setSprite(levelOpen, lockLevel);
    // A locked level shows neither number nor stars, so both sprites are cleared.
    setSprite(leveId, nullptr);
    setSprite(starGot, nullptr);
    return;
  }
  setSprite(levelOpen, unLockLevel);
  setSprite(leveId, numberLevel);
  // The star count is the index: with 4 pictures, 0 to 3 are valid, and 4 clears the stars after a
  // warning.
  if (star < 0 || star >= static_cast<int>(listStar.size())) {
    warn(*this, "no star picture for " + std::to_string(star) + " stars (" + std::to_string(listStar.size()) + " pictures)");
    setSprite(starGot, nullptr);
    return;
  }
  setSprite(starGot, listStar[star]);
}

}  // namespace rd::kids
