/*
 * Switches the sound on and off: start loads the stored choice, ChangeSound flips and stores it,
 * and both pass through apply, which sets picture and volume together.
 */
#include "crash/menu/sound_options.h"

#include "platform/audio/audio_system.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/ui/ui_image.h"
#include "shell/keys.h"

namespace rd::crash {

void SoundOptions::describe(TypeBuilder<SoundOptions>& t) {
  t.field("_spOn", &SoundOptions::_spOn)
      .field("_spOff", &SoundOptions::_spOff)
      .field("mute", &SoundOptions::mute)
      .field("img", &SoundOptions::img)
      .method("ChangeSound", &SoundOptions::ChangeSound);
}

void SoundOptions::start() {
  if (!img) img = object().getComponent<UiImage>();
  mute = keys::kSound.readOr(mute);
  if (mute != 0 && mute != 1) {
    warn(*this, "\"sound\" holds " + std::to_string(mute) + "; the sound stays on");
    // A stored 7, say, counts as on here, and the store keeps the 7 until the next ChangeSound.
    mute = 0;
  }
  apply();
}

void SoundOptions::ChangeSound() {
  mute = mute == 0 ? 1 : 0;
  apply();
  keys::kSound.write(mute);
}

void SoundOptions::apply() {
  if (UiImage* image = img.get()) image->sprite = mute == 0 ? _spOn : _spOff;
  // Without a current audio system just the picture changes.
  if (AudioSystem* audio = AudioSystem::current()) audio->setListenerVolume(mute == 0 ? 1.0f : 0.0f);
}

}  // namespace rd::crash
