/*
 * Runs a reload timer that gates firing and also drives the button's fill. Firing spawns a flash
 * and a shell at the gun's position, and the shell then flies by itself.
 */
#include "crash/vehicles/panzer.h"

#include "crash/run/effect_manager.h"
#include "crash/run/i_game_manager.h"
#include "crash/vehicles/drive_input.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_image.h"

namespace rd::crash {

void Panzer::describe(TypeBuilder<Panzer>& t) { t.field("timer", &Panzer::timer).method("Fire", &Panzer::Fire); }

void Panzer::start() {
  _audio = object().getComponent<SoundSource>();
  if (auto* m = scene().findObjectOfType<IGameManager>())
    if (Object* button = m->_btnFire.get()) _img_fire = button->getComponentInChildren<UiImage>(true);
  timer = 1;
}

// The press is tested before time is added, so the firing frame already reloads: with dt 0.25 the
// timer reads 0.25 after the shot and 1 three frames later.
bool Panzer::reload(float dt, bool firePressed) {
  bool fired = timer >= 1 && firePressed;
  if (fired) timer = 0;
  if (!(timer > 1)) timer += dt;
  return fired;
}

void Panzer::update() {
  if (reload(engine().time().deltaTime, driveInput().boomPressed())) Fire();
  if (UiImage* img = _img_fire.get()) img->setFillAmount(timer);
}

void Panzer::Fire() {
  if (SoundSource* a = _audio.get()) a->play();
  auto* fx = scene().findObjectOfType<EffectManager>();
  if (!fx) return;
  fx->spawnFor(fx->_hitFire, object().position(), kFlashLifetime);
  // Bullet flies along its own right axis, so this rotation is what aims it.
  if (Object* shell = fx->spawnFor(fx->_bullet, object().position(), 0)) shell->setRotation(object().rotation());
}

}  // namespace rd::crash
