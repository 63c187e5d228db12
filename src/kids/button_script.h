#pragma once
// A round picture button of the kids scenes: a press clicks and then acts by `buttonName` (play,
// reload, next level, home, back to the game's entry, or a level icon that opens its level when the
// level is open). Presses of a palm are ignored.
#include <string>
#include <string_view>

#include "platform/core/registry.h"

namespace rd::kids {

class ButtonScript : public Behaviour {
public:
  static void describe(TypeBuilder<ButtonScript>& t);

  std::string buttonName;  // "btnPlay", "btnHome", "btnLevel7", ...
  int id = 0;              // level number of a level icon, 0 for other buttons

  // The level scene a level icon opens: "btnLevel9" -> "Level009", "btnLevel20" -> "Level20";
  // empty for any other name.
  static std::string levelSceneFor(std::string_view buttonName);

  // Clicks and acts, as a press does.
  void press();

  void onPointerDown(const PointerEvent& e) override;
};

}  // namespace rd::kids
