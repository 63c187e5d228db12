/*
 * Runs the course from a fixed pool: groups are found once, hidden, and shown when their turn
 * comes instead of being created. Init fills the pool, sets level 1 and puts the game in START.
 * During play CalculateScore adds distance and raises the level, then SpawnEnemy picks a hidden
 * entry and hands it to WaitBeforeSpawn. m_wait keeps one spawn pending at a time, and
 * m_lastBornEnemy ties the next delay to the group shown last.
 */
#include "runner/game_controller.h"

#include <cmath>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "runner/rounding.h"
#include "runner/ui_manager.h"

namespace rd::runner {

namespace {
constexpr float kEffectSeconds = 2.5f;
constexpr float kEffectEvery = 100;  // distance between two showings of the effect
constexpr float kOpeningGap = 10;    // units between the three opening groups
// The distances at which levels 2, 3 and 4 begin.
constexpr float kLevelMarks[] = {500, 1000, 1500};

std::string groupTag(int entry) { return "Group" + std::to_string(groupOf(entry)); }

bool isActive(const Ref<Object>& o) { return o && o->activeSelf(); }
}  // namespace

void GameController::describe(TypeBuilder<GameController>& t) {
  t.field("m_scaleDistance", &GameController::m_scaleDistance)
      .field("effect", &GameController::effect)
      .field("soundPlay", &GameController::soundPlay)
      .field("soundDie", &GameController::soundDie)
      .field("m_movedDistance", &GameController::m_movedDistance)
      .field("m_wait", &GameController::m_wait)
      .field("SpeedRunDown", &GameController::SpeedRunDown)
      .field("gameJustStarted", &GameController::gameJustStarted)
      .method("SetTimeRespawnLvl1", &GameController::SetTimeRespawnLvl1)
      .method("SetTimeRespawnLvl2", &GameController::SetTimeRespawnLvl2)
      .method("SetTimeRespawnLvl3", &GameController::SetTimeRespawnLvl3)
      .method("SetTimeRespawnLvl4", &GameController::SetTimeRespawnLvl4)
      .method("SetAnimationSpeed", &GameController::SetAnimationSpeed);
}

void GameController::awake() {
  if (Instance && Instance.get() != this) {
    scene().destroy(&object());
    return;
  }
  Instance = this;
}

void GameController::onDestroy() {
  // A duplicate destroyed by awake also comes through here; the test keeps it from clearing the
  // first controller's reference.
  if (Instance == this) Instance.reset();
}

void GameController::Init() {
  engine().time().targetFrameRate = 60;
  // Must come before the level is set, because applying a level writes the speed into the
  // animators gathered here.
  SetEnemiesArray();
  SetTimeRespawnLvl1();
  m_movedDistance = 0;
  lastRounded_ = 0;
  GameState = GAMESTATE::START;
  showDistance(0);
}

void GameController::SetEnemiesArray() {
  for (int i = 0; i < kPoolSize; ++i) {
    // Deactivating the one found lets the next search for the tag find the group's other object.
    Object* group = scene().findWithTag(groupTag(i));
    m_enemiesArray[i] = group;
    if (!group) {
      warn(*this, "no active object tagged " + groupTag(i) + " for pool entry " + std::to_string(i));
      continue;
    }
    group->setActive(false);
  }
  m_enemiesAnim.clear();
  for (int i = kPoolSize - 1; i >= 0; --i)
    if (Object* group = m_enemiesArray[i].get())
      if (auto* anim = group->getComponent<Animator>()) m_enemiesAnim.push_back(anim);
}

// The new delays count from the next spawn chosen; one already waiting keeps the time it started
// with.
void GameController::applyLevel(int level) {
  const DifficultyLevel& l = difficultyLevel(level);
  level_ = level;
  m_timeRespawn = l.timeRespawn;
  SpeedRunDown = l.speedRunDown;
  SetAnimationSpeed(l.animationSpeed);
}

void GameController::SetAnimationSpeed(float speed) {
  for (auto it = m_enemiesAnim.rbegin(); it != m_enemiesAnim.rend(); ++it)
    if (Animator* anim = it->get())
      for (AnimatorState& state : anim->states) state.speed = speed;
}

void GameController::showDistance(float rounded) {
  UIManager* ui = UIManager::Instance.get();
  // The cast drops the decimals that to_string writes for a float, so the label reads 120 and not
  // 120.000000.
  if (UiText* label = ui ? ui->scoreInGameText.get() : nullptr) label->text = std::to_string(static_cast<long>(rounded));
}

void GameController::CalculateScore() {
  // At the default scale of 10, a hundred units take ten seconds of play and level 2 begins after
  // fifty.
  m_movedDistance += engine().time().deltaTime * m_scaleDistance;
  const float rounded = roundHalfEven(m_movedDistance);
  showDistance(rounded);
  const float before = lastRounded_;
  lastRounded_ = rounded;
  // Compares whole hundreds: going from 99 to 101 steps from 0 to 1 and shows the effect, while
  // 101 to 102 stays at 1.
  if (std::floor(rounded / kEffectEvery) > std::floor(before / kEffectEvery)) {
    show(effect);
    // Stops the earlier timer, which could otherwise hide the effect before its new 2.5 seconds
    // are over.
    stopRoutine(effectRoutine_);
    effectRoutine_ = startRoutine(TurnOffEffect(kEffectSeconds));
  }
  // Index 0 is the mark of level 2, hence i + 2. A frame that crosses two marks applies both in
  // rising order, so the higher level stays.
  for (int i = 0; i < 3; ++i)
    if (before < kLevelMarks[i] && rounded >= kLevelMarks[i]) applyLevel(i + 2);
}

Routine GameController::TurnOffEffect(float time) {
  co_await seconds(time);
  hide(effect);
}

void GameController::placeOpeningGroups() {
  Object* previous = nullptr;
  for (int i = 0; i < 3; ++i) {
    Object* group = m_enemiesArray[i].get();
    if (!group) continue;
    // The first group keeps its height from the scene and each later one sits 10 above the one
    // before: 12, 22, 32. An empty entry is skipped and leaves no gap.
    if (previous) group->setPosition({group->position().x, previous->position().y + kOpeningGap, 0});
    group->setActive(true);
    previous = group;
  }
  m_lastBornEnemy = m_enemiesArray[2];
  m_firstRandomEnemy = true;
}

void GameController::SpawnEnemy() {
  if (gameJustStarted) {
    gameJustStarted = false;
    placeOpeningGroups();
    return;
  }
  // This runs every frame, so without the flag each frame of the delay would start another spawn.
  if (m_wait) return;
  const int entry = pickInactiveEntry([this](int i) { return isActive(m_enemiesArray[i]); });
  // A negative entry starts nothing and leaves m_wait false, so the next frame tries again.
  if (entry < 0) return;
  m_wait = true;
  float delay = 0;
  if (m_firstRandomEnemy) {
    m_firstRandomEnemy = false;
    delay = SetFirstTimeToSpawn(entry);
  } else {
    delay = SetTimeToSpawn(entry);
  }
  startRoutine(WaitBeforeSpawn(entry, delay));
}

float GameController::SetFirstTimeToSpawn(int index) const { return firstSpawnDelay(index); }

float GameController::SetTimeToSpawn(int index) const {
  Object* last = m_lastBornEnemy.get();
  // Group 1 stands in when the last-born group is not in the pool. Both copies of a group give the
  // same number, so the delay depends on the pair of groups, not on which copy is used.
  int lastGroup = 1;
  for (int i = 0; i < kPoolSize; ++i)
    if (last && m_enemiesArray[i] == last) lastGroup = groupOf(i);
  return m_timeRespawn[delaySlot(groupOf(index), lastGroup)];
}

Routine GameController::WaitBeforeSpawn(int index, float time) {
  co_await seconds(time);
  // A run that ended while the group waited keeps it in the pool (and the spawn pending).
  if (GameState != GAMESTATE::PLAY) co_return;
  show(m_enemiesArray[index]);
  m_lastBornEnemy = m_enemiesArray[index];
  // Cleared last, so the next pick already sees this group as active and as the last-born one.
  m_wait = false;
}

}  // namespace rd::runner
