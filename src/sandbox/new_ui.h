#pragma once
// The sandbox screen's panels: the item panel and its category pages, pause, slow motion, weather,
// clear, exit and the link to the maker's channel. Every operation is bound to a button.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class UiImage;
class ScrollView;
class Weather;

class NewUI : public Behaviour {
public:
  static void describe(TypeBuilder<NewUI>& t);

  Ref<Object> ItemUI;                   // the item panel
  std::vector<Ref<Object>> AllItemsUi;  // the item category pages
  Ref<Object> PausePanel;
  Ref<Object> ItemShowButton;           // opens the item panel
  Ref<UiImage> SlomoBtn;                // the slow-motion button's image, tinted while it is on
  Color ColorButtonPress{1.0f, 0.8f, 0.2f, 1.0f};
  Ref<ScrollView> scrollRect;           // shows one category page
  Ref<Object> SlowMoText;               // shown while slow motion is on
  Ref<Object> WeatherPanel;
  bool SlowMoIsOn = false;
  Ref<Weather> weather;                 // found on the first frame

  void ItemShow();
  void ItemClose();
  void AllItemShow(int NowOpen);
  // A fresh sandbox: everything spawned is gone.
  void ClearAllItem();
  void PauseGame();
  void ResumeGame();
  void ExitGame();
  void SlowMo();
  void Rain();
  void Snow();
  void Sun();
  void More();

  void start() override;
  // Leaving the sandbox (home, restart, exit) from the pause panel or in slow motion must not carry
  // the sandbox's time scale into the next scene: it would open frozen.
  void onDestroy() override;

private:
  void normalTime();
};

}  // namespace rd
