#pragma once
// A second place for a widget on an upright screen (taller than wide): while the screen is upright
// its RectTransform (and the GridLayout beside it, if any) takes these values, and when the screen
// turns back it gets its own again. A grid of cards laid out for a landscape screen can so become
// fewer columns of bigger cards on a phone held upright. A value left at kKeep keeps the landscape
// one.
#include "platform/core/registry.h"

namespace rd {

class RectTransform;

class UprightLayout : public Component {
public:
  static void describe(TypeBuilder<UprightLayout>& t);

  static constexpr float kKeep = -100000;
  Vec2 anchoredPosition{kKeep, kKeep};  // canvas units
  Vec2 sizeDelta{kKeep, kKeep};         // canvas units
  float scale = kKeep;                  // the object's local scale on x and y
  Vec2 cellSize{kKeep, kKeep};          // canvas units, of the GridLayout
  int columns = static_cast<int>(kKeep);  // of the GridLayout

  void awake() override;
  void onEnable() override { apply(); }
  void lateUpdate() override { apply(); }

private:
  struct Place {
    Vec2 anchoredPosition{0.0f}, sizeDelta{0.0f};
    Vec2 scale{1.0f};
    Vec2 cellSize{0.0f};
    int columns = 0;
  };
  // Puts the place for the screen's current shape on the widget, when the shape changed.
  void apply();
  void put(const Place& place);

  Place landscape_;
  bool captured_ = false;
  bool upright_ = false;  // the shape last put
};

}  // namespace rd
