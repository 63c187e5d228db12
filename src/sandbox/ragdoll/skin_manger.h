#pragma once
// The player skin panel: the first skin is free, the second and third cost 20,000 coins each time
// they are chosen. Choosing one stores it under "Skin", lets the carrier go (the next scene's
// carrier takes over with fresh tables) and goes back to build index 0.
#include "platform/core/registry.h"

namespace rd {

class Button;
class UiText;

class SkinManger : public Behaviour {
public:
  static void describe(TypeBuilder<SkinManger>& t);

  static constexpr int kSkinPrice = 20000;  // coins

  Ref<Button> FirstBtn, ScondBtn;  // the buttons of the second and third skins
  Ref<UiText> CoinText;            // the balance
  int Coin = 0;                    // the balance last read

  // Reads the balance, shows it and writes it back, saved.
  void CoinUpdate();
  // Takes i coins.
  void CoinChange(int i);
  void FirstSkin();
  void ScondSkin();
  void ThirdSkin();

  void start() override;

private:
  void buyAndLeave(int skin);
  void leaveWith(int skin);
};

}  // namespace rd
