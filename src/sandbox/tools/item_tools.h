#pragma once
// The sandbox's item tools: the last item the finger touched is the selected item, and a small
// bar of buttons floats above it to pin it in place (every body Static) or unpin it, and to delete
// it. The undo button takes back the latest spawns, deletes, pins and unpins, newest first. A
// deleted item waits, switched off, in the history so that undo brings it back as it was; it is
// destroyed when its step falls off the end of the history.
//
// Sits on the tools' own canvas, which shows only while the sandbox's screen canvas does (the free
// camera switches that off).
#include <cstdint>
#include <unordered_set>

#include "platform/core/registry.h"
#include "platform/render/sprite.h"
#include "sandbox/tools/undo_history.h"

namespace rd {

class Button;
class Canvas;
class Manger;
class RectTransform;
class UiImage;

class ItemTools : public Behaviour {
public:
  static void describe(TypeBuilder<ItemTools>& t);

  static constexpr float kBarGap = 12;  // canvas units between the item's top and the bar

  Ref<RectTransform> Bar;       // the context bar: anchored to the canvas's top-left, pivot at its bottom
  Ref<UiImage> PinImage;        // the pin button's picture: PinIcon or UnpinIcon, by the item's state
  SpritePtr PinIcon;            // shown on an item that is free
  SpritePtr UnpinIcon;          // shown on a pinned item
  SpritePtr PinMark;            // drawn in the world at the top of a pinned item
  Ref<Button> UndoButton;       // interactable while there is something to undo
  Ref<Canvas> Screen;           // the sandbox's screen canvas, which the tools' canvas follows
  int HistoryDepth = 10;        // steps the undo remembers (at least five)

  // --- bound to buttons ---
  // Pins the selected item, or unpins it when it is pinned.
  void Freeze();
  // Takes the selected item out of the sandbox (and out of the manager's list).
  void Delete();
  // Takes back the newest step of the history.
  void Undo();

  Object* selected() const { return selected_.get(); }
  // Makes `item` the selected item (nothing: no selection).
  void select(Object* item);
  bool canUndo() const { return history_.canUndo(); }
  // Starts the history afresh (after a contraption is loaded): what is spawned now counts as the
  // scene, and the deleted items kept for undo go for good.
  void forgetHistory();

  void start() override;
  void update() override;
  void onDestroy() override;

private:
  // Records the spawns the manager made since the last look, oldest first.
  void noteSpawns();
  // Follows the finger's presses: a grabbed item is selected, a press on empty ground clears it.
  void followPresses();
  void placeBar();
  // The spawned item (or, for a thing nobody spawned, the top object) that `part` belongs to.
  Object* itemOf(Object* part) const;
  void record(ToolStep step);
  // Switches the item off and takes it out of the manager's list; the controls let go of it.
  int takeOut(Object& item);
  void putBack(Object& item, int index);
  void destroyItem(Object& item);
  void releaseIfControlled(const Object& item);
  // Empties the history, destroying the deleted items it kept.
  void dropHistory();
  // Takes what the manager has spawned as already known, not as the player's spawns.
  void knowSpawned();

  Ref<Manger> manger_;
  UndoHistory history_{10};
  std::unordered_set<std::uint64_t> known_;  // handles of the spawned things already recorded
  Ref<Object> selected_;
  long seenPress_ = -1;  // frame of the last grab already taken as a selection
};

}  // namespace rd
