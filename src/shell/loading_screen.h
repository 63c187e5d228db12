#pragma once
// The loading screen: loads `scenename` in the background while its bar runs from 0 to 99 % over
// one second of game time, and switches as soon as the scene is ready, bar finished or not. A
// scene that is not in the build sends the player back to the hub. Its more-games button opens
// the store page of another game of ours.
#include <string>

#include "platform/core/registry.h"

namespace rd {

class Slider;
class UiText;

class LoadingScreen : public Behaviour {
public:
  static void describe(TypeBuilder<LoadingScreen>& t);

  Ref<Slider> progressBar;   // range 0 to 100
  Ref<UiText> progressText;  // the percentage, "42%"
  std::string scenename;     // the scene to load

  void start() override;
  Routine AnimateProgressBar();
  Routine LoadScene(std::string scenename);
  void MoreButton();
};

}  // namespace rd
