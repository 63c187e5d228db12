#pragma once
// The manager of one rescue level: it sets the level up (banner, camera width, background, a fresh
// screen and sound holder, the throwables of the level's data entry, the enemies to beat) and keeps
// the counts that the player, the weapons and the enemies change.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class SpriteRenderer;
}

namespace rd::rescue {

class MyScriptableObjectClass;

class GameManager : public Behaviour {
public:
  static void describe(TypeBuilder<GameManager>& t);

  int KnifeOfLevel = 0;      // knives (arrows) left to throw
  int BombOfLevel = 0;       // grenades left
  int BaloonOfLevel = 0;     // balloons left
  bool IsKnife = false, IsBomb = false, IsBaloon = false;  // the selected throwable
  bool GameOver = false;     // lost, or an innocent was hit; never cleared within the level
  bool gamewin = false;      // the won panel is up
  int BadPeopleInScene = 0;  // enemies still alive
  std::vector<Ref<Object>> bombs;  // grenades thrown and still ticking
  Ref<MyScriptableObjectClass> levelData;
  TemplateRef InGameUiMold, SoundControllerMold;
  Ref<SpriteRenderer> BgImages;

  // Throwables a level gets when its data entry is missing, so it stays playable.
  static constexpr int kDefaultKnives = 3;

  // An innocent was hit: nothing more to throw, and the level is lost.
  void InnocentHit();
  // Lowers a count by one, never below 0 (a throw may be counted by the launch and again by a
  // device or a sticking arrow).
  static void spend(int& count);
  // True while grenades are still ticking.
  bool bombsLive();

  void awake() override;
  void update() override;

private:
  void fitCamera();
  void setBackground();
  void freshScreenAndSound();
  void readThrowables();
};

}  // namespace rd::rescue
