#pragma once
// The contraption slot picker of the sandbox screen. The save and load buttons open it in their
// mode; every slot button shows its slot's thumbnail or says the slot is empty. Saving writes the
// spawned items to the slot at once and then captures the scene (with the screen's canvases off)
// for the thumbnail; loading a slot clears what was spawned and rebuilds the saved set. A slot
// that is broken, cut short or of an older format loads nothing, says so in one line on screen and
// in the log, and leaves the scene as it was.
//
// Each slot button has a child "Thumb" (an image) and a child "Empty" (a label); slot i of the
// list is the slot named "slot<i + 1>".
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "sandbox/contraption/contraption_slots.h"

namespace rd {

class Canvas;
class ItemTools;

class ContraptionPanel : public Behaviour {
public:
  static void describe(TypeBuilder<ContraptionPanel>& t);

  Ref<Object> Panel;                           // the slot picker
  Ref<Object> SaveTitle, LoadTitle;            // the picker's title in each mode
  std::vector<Ref<Object>> Slots;              // the slot buttons, slot1 first
  Ref<Object> Message;                         // the one-line result's box; its label shows the line
  std::vector<Ref<Canvas>> HideWhileCapturing;  // kept out of the thumbnail
  Ref<ItemTools> Tools;                        // optional: its undo history starts afresh on a load
  int ThumbnailWidth = 192, ThumbnailHeight = 108;  // pixels
  Color NoThumbnail{0.36f, 0.43f, 0.62f, 1.0f};  // a saved slot's picture when it has none
  float MessageSeconds = 3;                    // real seconds a result stays on screen
  bool Saving = false;                         // the mode the picker is open in

  static std::string slotName(int i) { return "slot" + std::to_string(i + 1); }

  void OpenSave();
  void OpenLoad();
  void Close();
  // Slot i of the list, saved to or loaded from as the picker's mode says.
  void PickSlot(int i);
  void SaveSlot(const std::string& name);
  void LoadSlot(const std::string& name);
  // Shows every slot's thumbnail, or that it is empty.
  void RefreshSlots();

  // Where the slots live; tests point it elsewhere.
  ContraptionSlots slots;

private:
  void open(bool saving);
  void say(const std::string& key, const std::string& fallback, const std::string& slot);
  Routine captureThumbnail(std::string name);
  // Shrinks the screen capture to the slot's thumbnail.
  void makeThumbnail(const std::string& name, const std::string& capture);
  Routine hideMessage();

  RoutineId messageRoutine_ = 0;
};

}  // namespace rd
