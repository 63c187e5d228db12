/*
 * Copies the coins and the score from the scene's controller every frame, picks one of them,
 * groups its digits if it is long enough and writes the text. Polling keeps the figure current
 * without any call from the controller, and when there is none the last copied values stay.
 */
#include "crash/run/score_total.h"

#include "crash/run/game_controller.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_text.h"

namespace rd::crash {

void ScoreTotal::describe(TypeBuilder<ScoreTotal>& t) {
  t.field("WithScore", &ScoreTotal::WithScore)
      .field("_scoreLenght2", &ScoreTotal::_scoreLenght2)
      .field("isCurrentScore", &ScoreTotal::isCurrentScore)
      .field("score_space", &ScoreTotal::score_space);
}

std::string ScoreTotal::SpaceString(const std::string& figure) {
  std::string out;
  int n = static_cast<int>(figure.size());
  for (int i = 0; i < n; ++i) {
    // For "12345" the blank comes at i = 2, where 3 digits remain, giving "12 345". The i > 0 test
    // prevents a leading blank in figures such as "123".
    if (i > 0 && (n - i) % 3 == 0) out += ' ';
    out += figure[i];
  }
  return out;
}

void ScoreTotal::start() {
  _gController = scene().findObjectOfType<GameController>(true);
  _txt = object().getComponent<UiText>();
}

void ScoreTotal::update() {
  if (GameController* g = _gController.get()) {
    _Coins = g->Coins;
    _currentScore = g->currentScore;
  }
  std::string figure = std::to_string(isCurrentScore ? _currentScore : _Coins);
  _scoreLenght1 = static_cast<int>(figure.size());
  // With the default limit of 3, 999 stays as it is and 1000 becomes "1 000".
  if (_scoreLenght2 < _scoreLenght1) figure = SpaceString(figure);
  score_space = figure;
  if (UiText* t = _txt.get()) t->text = WithScore ? "Score: " + figure : figure;
}

}  // namespace rd::crash
