#pragma once
// The run manager of a crash run: the score counters that hits, fractures, torn limbs and air time
// raise, their on-screen texts, the start panel and the Turn and fire buttons, pause, slow motion
// and the time scale, and the end of the run (score table, score paid into the coins).
#include <string>

#include "platform/core/registry.h"

namespace rd {
class UiText;
}

namespace rd::crash {

class GameController;
class LevelManager;
class ScorePopups;
class TransportManager;

class IGameManager : public Behaviour {
public:
  static void describe(TypeBuilder<IGameManager>& t);

  static constexpr float kPhysicsStep = 0.02f;  // seconds at normal speed
  static constexpr float kSlowMoLength = 0.5f;  // seconds of game time
  static constexpr int kPointsPerPart = 4;
  static constexpr int kPointsPerAirSecond = 30;

  bool slowMo = false;
  bool _pause = false;
  bool finish = false;
  Ref<Object> _scoreTable;
  int Coins = 0;
  int curentScore = 0;
  int scoreUdary = 0;
  int scorePerelomy = 0;
  int scoreBodyParts = 0;
  int scoreInFly = 0;
  float flyTime = 0;  // seconds
  int scorePart = 0;
  Ref<UiText> _txtCoins, _txtcurentScore, _txtscoreUdary, _txtscorePerelomy, _txtscoreBodyParts, _txtscoreInFly;
  Ref<Object> _btnTurn;
  Ref<Object> _btnPanel;
  Ref<Object> _btnFire;
  float _slowMo = 1.7f;  // slider value, 1 .. just below 2; time scale is 2 minus it
  int mute = 0;          // 0 sound on, 1 muted
  bool play = false;
  bool isMainMenu = false;
  int curLevel = 0;
  int curTransport = 0;
  float _blood = 0;  // 1: red flashes and bone overlays
  Ref<GameController> _gController;
  Ref<LevelManager> _levelManager;   // found on the first frame
  Ref<TransportManager> _transport;  // found on the first frame
  Ref<ScorePopups> _popups;  // where hits show their points; optional

  void OnPause(bool paused);
  void PlaySlowMo();
  void NextPose();
  void BackPose();
  // Deletes every key of the store: every mode's coins and progress. The scene puts it behind a
  // confirmation panel.
  void ClearSave();

  // The end of the run, once: the camera stops, the score table shows and the score is paid.
  void EndRun();
  // A moment's label at a world point (points of a hit, a fracture, a torn limb).
  void popup(const std::string& text, Vec2 where, int kind) const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

private:
  Routine SlowMo();
  void stepPose(int direction);
  void writeTexts();
};

}  // namespace rd::crash
