/*
 * Turns presses on the sandbox screen into saves and loads of contraption slots. Opening the
 * picker sets its mode and redraws the cards from disk; picking a card closes it and passes the
 * slot's name to the save or the load. A save writes the slot in the same call, then a routine
 * spanning two frame waits takes the thumbnail. A load goes through the slot's status and
 * checkContraption before the scene changes. Results meant for the player go through say, which
 * keeps one message and one countdown at a time.
 */
#include "sandbox/contraption/contraption_panel.h"

#include <filesystem>
#include <system_error>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/file_io.h"
#include "platform/services/picture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "sandbox/contraption/contraption_scene.h"
#include "sandbox/manger.h"
#include "sandbox/tools/item_tools.h"
#include "shell/localization_manager.h"

namespace rd {

namespace {
// A screen capture larger than this is not read back for a thumbnail.
constexpr std::size_t kMaxCaptureBytes = 32u << 20;
}  // namespace

// Registers the settings and button entry points by name. The slot storage, the running countdown
// and RefreshSlots are not registered.
void ContraptionPanel::describe(TypeBuilder<ContraptionPanel>& t) {
  t.field("Panel", &ContraptionPanel::Panel)
      .field("SaveTitle", &ContraptionPanel::SaveTitle)
      .field("LoadTitle", &ContraptionPanel::LoadTitle)
      .field("Slots", &ContraptionPanel::Slots)
      .field("Message", &ContraptionPanel::Message)
      .field("HideWhileCapturing", &ContraptionPanel::HideWhileCapturing)
      .field("Tools", &ContraptionPanel::Tools)
      .field("ThumbnailWidth", &ContraptionPanel::ThumbnailWidth)
      .field("ThumbnailHeight", &ContraptionPanel::ThumbnailHeight)
      .field("NoThumbnail", &ContraptionPanel::NoThumbnail)
      .field("MessageSeconds", &ContraptionPanel::MessageSeconds)
      .field("Saving", &ContraptionPanel::Saving)
      .method("OpenSave", &ContraptionPanel::OpenSave)
      .method("OpenLoad", &ContraptionPanel::OpenLoad)
      .method("Close", &ContraptionPanel::Close)
      .method("PickSlot", &ContraptionPanel::PickSlot)
      .method("SaveSlot", &ContraptionPanel::SaveSlot)
      .method("LoadSlot", &ContraptionPanel::LoadSlot);
}

void ContraptionPanel::OpenSave() { open(true); }
void ContraptionPanel::OpenLoad() { open(false); }

void ContraptionPanel::open(bool saving) {
  Saving = saving;
  setShown(SaveTitle.get(), saving);
  setShown(LoadTitle.get(), !saving);
  // The cards are read again on each opening, so a thumbnail written since the last one shows up
  // here.
  RefreshSlots();
  hide(Message);
  show(Panel);
}

void ContraptionPanel::Close() { hide(Panel); }

void ContraptionPanel::PickSlot(int i) {
  // The index comes from the caller, so it is held against the list; with no slot buttons, every
  // index is refused.
  if (i < 0 || i >= static_cast<int>(Slots.size())) {
    warn(*this, "no slot button " + std::to_string(i));
    return;
  }
  // Hidden before the work starts, so the picker is gone by the time a save captures the scene.
  Close();
  // In save mode, index 2 calls SaveSlot("slot3"); in load mode it calls LoadSlot("slot3").
  Saving ? SaveSlot(slotName(i)) : LoadSlot(slotName(i));
}

void ContraptionPanel::SaveSlot(const std::string& name) {
  Manger* manger = Manger::intence.get();
  if (!manger) {
    warn(*this, "no sandbox manager; nothing to save");
    return;
  }
  std::string error;
  const Contraption contraption = captureContraption(*manger);
  // A failed write returns before the thumbnail routine starts, so the slot's old picture stays
  // with its old contents.
  if (!slots.save(name, contraption, error)) {
    warn(*this, "could not save slot \"" + name.substr(0, 40) + "\": " + error);
    say("sandbox.slot_save_failed", "Could not save slot", name);
    return;
  }
  logLine("ContraptionPanel: saved " + std::to_string(contraption.items.size()) + " items to " + name);
  startRoutine(captureThumbnail(name));
}

void ContraptionPanel::LoadSlot(const std::string& name) {
  Manger* manger = Manger::intence.get();
  if (!manger) {
    warn(*this, "no sandbox manager; nothing to load into");
    return;
  }
  ContraptionSlots::Loaded loaded = slots.load(name);
  // Each status but Ok leaves here, before anything in the scene is touched.
  switch (loaded.status) {
    case ContraptionSlots::Status::BadName:
      warn(*this, loaded.error + "; nothing was loaded");
      say("sandbox.slot_bad_name", "No such slot", "");
      return;
    case ContraptionSlots::Status::Empty:
      logLine("ContraptionPanel: " + name + " is empty; nothing was loaded");
      say("sandbox.slot_empty", "Nothing saved in slot", name);
      return;
    case ContraptionSlots::Status::Broken:
      warn(*this, name + " is broken (" + loaded.error + "); nothing was loaded");
      say("sandbox.slot_broken", "Damaged, nothing loaded: slot", name);
      return;
    case ContraptionSlots::Status::Ok:
      break;
  }
  // Must come before the rebuild, which destroys the present items first and could not bring them
  // back.
  if (const std::string problem = checkContraption(loaded.contraption, *manger); !problem.empty()) {
    warn(*this, name + " cannot be rebuilt here (" + problem + "); nothing was loaded");
    say("sandbox.slot_broken", "Damaged, nothing loaded: slot", name);
    return;
  }
  // Can be less than the number of saved items, because a copy that cannot be made is skipped.
  const int made = rebuildContraption(loaded.contraption, *manger);
  // Undo would otherwise take back the loaded items one by one, or bring back what the load cleared.
  if (ItemTools* tools = Tools.get()) tools->forgetHistory();
  logLine("ContraptionPanel: loaded " + std::to_string(made) + " items from " + name);
  say("sandbox.slot_loaded", "Loaded slot", name);
}

void ContraptionPanel::RefreshSlots() {
  for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
    Object* button = Slots[i].get();
    // An unset button is passed over but still uses up its index, so the later buttons keep their
    // slot names.
    if (!button) continue;
    const bool saved = slots.has(slotName(i));
    Object* thumb = button->findChild("Thumb");
    if (auto* image = thumb ? thumb->getComponent<UiImage>() : nullptr) {
      Image picture = saved ? slots.thumbnail(slotName(i)) : Image();
      // A slot saved where nothing could be drawn shows a plain card.
      image->color = picture.empty() ? NoThumbnail : Color{1, 1, 1, 1};
      // This moves the pixels out of the picture, so the tint above has to be chosen first.
      image->sprite = picture.empty() ? nullptr
                                      : Sprite::fromImage(std::move(picture), "contraptions/" + slotName(i) + ".png");
    }
    setShown(thumb, saved);
    setShown(button->findChild("Empty"), !saved);
  }
}

// Shows one line in the message box and starts its countdown. Without a label nothing is shown and
// no countdown begins.
void ContraptionPanel::say(const std::string& key, const std::string& fallback, const std::string& slot) {
  UiText* label = Message ? Message->getComponentInChildren<UiText>(true) : nullptr;
  if (!label) return;
  // "slot3" becomes "3", giving "Loaded slot 3"; a name without the prefix is shown whole.
  std::string number = slot.rfind("slot", 0) == 0 ? slot.substr(4) : slot;
  label->text = LocalizationManager::wordOr(key, fallback) + (number.empty() ? "" : " " + number);
  show(Message);
  // An older countdown still running would hide the new message too early.
  if (messageRoutine_) stopRoutine(messageRoutine_);
  messageRoutine_ = startRoutine(hideMessage());
}

// Takes each frame's real time off the remaining seconds; with MessageSeconds at 0 or below the
// message is hidden without waiting for a frame.
Routine ContraptionPanel::hideMessage() {
  // Counted in real time: the message goes even while the game is paused or held by a replay.
  for (float left = MessageSeconds; left > 0; left -= engine().time().unscaledDeltaTime) co_await nextFrame();
  hide(Message);
  // Zero tells say that no countdown is left to stop.
  messageRoutine_ = 0;
}

// Turns the temporary capture file into the slot's thumbnail. A failure at any step is only
// logged, since the contraption itself is already saved.
void ContraptionPanel::makeThumbnail(const std::string& name, const std::string& capture) {
  std::string bytes, error;
  const ReadResult read = readWholeFile(capture, kMaxCaptureBytes, bytes, error);
  std::error_code ignored;
  // The file has been read by now, so it is removed ahead of the early returns; a failed removal
  // is ignored.
  std::filesystem::remove(capture, ignored);
  if (read != ReadResult::Ok) {
    warn(*this, "no thumbnail for " + name + ": " + (read == ReadResult::Missing ? "no capture" : error));
    return;
  }
  const Picture shot = decodePicture(bytes, error);
  if (shot.placeholder) {
    warn(*this, "no thumbnail for " + name + ": " + error);
    return;
  }
  Image full(shot.width, shot.height);
  full.rgba = shot.rgba;
  if (!slots.saveThumbnail(name, resized(full, ThumbnailWidth, ThumbnailHeight), error))
    warn(*this, "no thumbnail for " + name + ": " + error);
}

// The name is taken by value because the routine outlives the call: the string PickSlot passed
// down is gone when the routine resumes.
Routine ContraptionPanel::captureThumbnail(std::string name) {
  std::vector<std::pair<Canvas*, bool>> canvases;
  for (const Ref<Canvas>& ref : HideWhileCapturing)
    if (Canvas* c = ref.get()) {
      // The former state is kept so that a canvas that was already off is not switched on
      // afterwards.
      canvases.emplace_back(c, c->enabled());
      c->setEnabled(false);
    }
  // This frame is drawn without the screen's controls (headless runs draw only frames asked for).
  engine().setDrawing(true);
  co_await nextFrame();
  // The name passed the slot name check when the save succeeded. The dot in "slot1.capture.png"
  // cannot occur in a slot name, so this file never collides with a thumbnail.
  const std::string capture = slots.folder() + name + ".capture.png";
  const bool asked = engine().screenshot(capture);
  // A window writes the capture when the frame ends.
  co_await nextFrame();
  for (auto [canvas, wasEnabled] : canvases) canvas->setEnabled(wasEnabled);
  if (asked) makeThumbnail(name, capture);
  // Said after the capture, so the message cannot appear in the picture, and said even without a
  // thumbnail because the slot is already written.
  say("sandbox.slot_saved", "Saved to slot", name);
}

}  // namespace rd
