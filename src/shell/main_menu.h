#pragma once
// The mode hub: the main panel with a button for every mode, the map and level selection panel, the
// shop panel, the exit confirmation, the rate and more links. The D key wipes the settings store.
#include "platform/core/registry.h"

namespace rd {

class MainMenu : public Behaviour {
public:
  static void describe(TypeBuilder<MainMenu>& t);

  Ref<Object> MenuUi;            // main panel with the mode buttons
  Ref<Object> LevelSelectionUi;  // map / level selection panel
  Ref<Object> ExitUI;            // exit confirmation panel
  Ref<Object> Loading;           // loading panel, hidden when the hub starts
  Ref<Object> MenuPlayButton;    // the play button (layout only)
  Ref<Object> Title;             // the title picture (layout only)

  void awake() override;
  void update() override;

  void PlayButton();
  void ShopButton();
  void ShopBackButton();
  void LevelBackButton();
  void ExitButton();
  void ExitYes();
  void ExitNo();
  void Rate();
  void MoreButton();
  void FlyMod();
  void CrushMod();
  void FreeToPlay(int Map);  // Map is 1-based; 0 or less = no map
  void FunGround();
  void StikmanMod();
  // Starts the routine that waits 5 seconds and then loads the start menu "Main".
  void LoadingTrue();

private:
  Routine loadMainAfterWait();
  // The runners play upright: banner away, portrait, then the load.
  void enterPortraitMode(const char* scene);
};

}  // namespace rd
