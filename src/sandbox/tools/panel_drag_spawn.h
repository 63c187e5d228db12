#pragma once
// Spawning by dragging an item out of the item panel: a press on an item button that slides off
// the panel presses the button there and then (the item is spawned and recorded as a tap would
// do it, and the panel closes), puts what it spawned under the finger and carries it until the
// finger lifts. A slow release sets it down where it is; a flick throws it with the finger's
// speed (see ReleaseSpeed). A tap on the button still spawns at the spawn point.
//
// While carried, the item's bodies are kinematic (no falling, no tumbling); they get their own
// types back on release.
#include <vector>

#include "platform/core/registry.h"
#include "sandbox/tools/body_types.h"
#include "sandbox/tools/release_speed.h"

namespace rd {

class Button;
class Manger;
class RectTransform;

class PanelDragSpawn : public Behaviour {
public:
  static void describe(TypeBuilder<PanelDragSpawn>& t);

  Ref<Object> Catalogue;     // the item buttons are below it (the item pages' scroll viewport)
  Ref<RectTransform> Panel;  // the drag spawns when the finger leaves this rectangle

  // Whether something dragged out of the panel is under the finger now.
  bool carrying() const { return !carried_.empty(); }

  void start() override;
  void update() override;
  void onDisable() override;

private:
  struct Carried {
    Ref<Object> item;
    Vec2 offset{0, 0};  // the item's position minus the middle of its box: the middle is under the finger
    BodyTypes bodies;
  };

  // The item button under the press at `pixel`, if it is one of the catalogue's.
  Button* itemButtonAt(Vec2 pixel) const;
  // Presses `button` and takes whatever it spawned under the finger.
  void pullOut(Button& button, Vec2 pixel);
  void carryTo(Vec2 pixel);
  void setDown(Vec2 pixel);

  Ref<Manger> manger_;
  Ref<Button> pressed_;  // the item button the primary pointer went down on
  std::vector<Carried> carried_;
  ReleaseSpeed release_;
};

}  // namespace rd
