#pragma once
// A figure on the score table: the run's score or the coin balance, digits grouped by blanks once
// the figure is longer than the set length, with or without the "Score: " prefix.
#include <string>

#include "platform/core/registry.h"

namespace rd {
class UiText;
}

namespace rd::crash {

class GameController;

class ScoreTotal : public Behaviour {
public:
  static void describe(TypeBuilder<ScoreTotal>& t);

  bool WithScore = false;
  Ref<GameController> _gController;
  int _Coins = 0, _currentScore = 0;
  Ref<UiText> _txt;
  std::string score_space;
  int _scoreLenght2 = 3;  // characters; longer figures are grouped
  int _scoreLenght1 = 0;
  bool isCurrentScore = false;

  // "1234567" -> "1 234 567": a blank before every group of three counted from the right.
  static std::string SpaceString(const std::string& figure);

  void start() override;
  void update() override;
};

}  // namespace rd::crash
