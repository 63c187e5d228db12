#pragma once
// The runner's controller, one per runner scene: the state of the game, the pool of twenty enemy
// groups (two of each of "Group1" to "Group10", all active in the scene data) and the rule that
// activates the next one and after how long, the four difficulty levels, and the distance that is
// the score. The player's frame loop calls CalculateScore and then SpawnEnemy every frame of play.
#include <array>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/core/registry.h"
#include "platform/render/animator.h"
#include "runner/gamestate.h"
#include "runner/spawn_table.h"

namespace rd::runner {

class GameController : public Behaviour {
public:
  static void describe(TypeBuilder<GameController>& t);

  // The controller of the running scene; empty once its object goes.
  inline static Ref<GameController> Instance;

  std::array<Ref<Object>, kPoolSize> m_enemiesArray;  // entry i and i + 10: group i % 10 + 1
  Ref<Object> m_lastBornEnemy;
  std::vector<Ref<Animator>> m_enemiesAnim;  // from entry 19 down to entry 0
  std::array<float, kDelayCount> m_timeRespawn{};  // seconds, of the current level
  float m_movedDistance = 0;   // units travelled
  float m_scaleDistance = 10;  // distance per second of play
  bool m_wait = false;         // a spawn is pending
  bool m_firstRandomEnemy = false;
  Ref<Object> effect;          // shown for 2.5 s at every 100 of distance
  Ref<SoundSource> soundPlay, soundDie;
  float SpeedRunDown = 2;       // units per second the scrolling objects fall
  GAMESTATE GameState = GAMESTATE::START;
  bool gameJustStarted = false;  // the next spawn places the three opening groups

  const std::array<Ref<Object>, kPoolSize>& EnemiesArray() const { return m_enemiesArray; }
  float MovedDistance() const { return m_movedDistance; }
  // The difficulty level now in force, 1 to 4.
  int level() const { return level_; }

  void Init();
  void SetEnemiesArray();
  void SetTimeRespawnLvl1() { applyLevel(1); }
  void SetTimeRespawnLvl2() { applyLevel(2); }
  void SetTimeRespawnLvl3() { applyLevel(3); }
  void SetTimeRespawnLvl4() { applyLevel(4); }
  void SetAnimationSpeed(float speed);
  void CalculateScore();
  void SpawnEnemy();
  // The delay before the first random group, and between a new group and the last-born one.
  float SetFirstTimeToSpawn(int index) const;
  float SetTimeToSpawn(int index) const;
  Routine TurnOffEffect(float time);
  Routine WaitBeforeSpawn(int index, float time);

  void awake() override;
  void start() override { Init(); }
  void onDestroy() override;

private:
  void applyLevel(int level);
  void showDistance(float rounded);
  void placeOpeningGroups();

  int level_ = 1;
  // The rounded distance of the last frame, so the steps at 100s and level marks run once each,
  // also when a slow frame jumps over the mark.
  float lastRounded_ = 0;
  RoutineId effectRoutine_ = 0;
};

}  // namespace rd::runner
