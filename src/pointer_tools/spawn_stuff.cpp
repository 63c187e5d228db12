/*
 * Turns button clicks into spawned items by two routes. On a mobile platform a click spawns a copy
 * at once; elsewhere it only sets one of four flags, which update() reads when E goes down. The
 * four handlers differ just in the template and flag they hand to choose(), and items are placed
 * at z = 0.
 */
#include "pointer_tools/spawn_stuff.h"

#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"

namespace rd::pointer_tools {

void SpawnStuff::describe(TypeBuilder<SpawnStuff>& t) {
  t.field("brickMold", &SpawnStuff::brickMold);
  t.field("concreteMold", &SpawnStuff::concreteMold);
  t.field("gunMold", &SpawnStuff::gunMold);
  t.field("akMold", &SpawnStuff::akMold);
  t.field("mousePos", &SpawnStuff::mousePos);
  t.field("bricks", &SpawnStuff::bricks);
  t.field("concrete", &SpawnStuff::concrete);
  t.field("gun", &SpawnStuff::gun);
  t.field("ak", &SpawnStuff::ak);
  t.field("brickbtn", &SpawnStuff::brickbtn);
  t.field("concretebtn", &SpawnStuff::concretebtn);
  t.field("gunbtn", &SpawnStuff::gunbtn);
  t.field("akbtn", &SpawnStuff::akbtn);
  t.method("BRICKBTN", &SpawnStuff::BRICKBTN);
  t.method("CONCRETEBTN", &SpawnStuff::CONCRETEBTN);
  t.method("GUNBTN", &SpawnStuff::GUNBTN);
  t.method("AKBTN", &SpawnStuff::AKBTN);
}

void SpawnStuff::start() {
  // Pairs a button with a member handler; a button that is not set yields an empty Subscription,
  // so a scene may leave some out.
  auto listen = [this](const Ref<Button>& button, void (SpawnStuff::*handler)()) {
    Button* b = button.get();
    return b ? Subscription(b->onClick, *b, [this, handler] { (this->*handler)(); }) : Subscription();
  };
  onBrick_ = listen(brickbtn, &SpawnStuff::BRICKBTN);
  onConcrete_ = listen(concretebtn, &SpawnStuff::CONCRETEBTN);
  onGun_ = listen(gunbtn, &SpawnStuff::GUNBTN);
  onAk_ = listen(akbtn, &SpawnStuff::AKBTN);
}

void SpawnStuff::BRICKBTN() { choose(brickMold, bricks); }
void SpawnStuff::CONCRETEBTN() { choose(concreteMold, concrete); }
void SpawnStuff::GUNBTN() { choose(gunMold, gun); }
void SpawnStuff::AKBTN() { choose(akMold, ak); }

void SpawnStuff::choose(const TemplateRef& mold, bool& flag) {
  if (isMobilePlatform()) {
    Camera* camera = Camera::main();
    // Without a main camera the item lands at the world origin.
    const Vec3 centre = camera ? camera->object().position() : Vec3(0.0f);
    spawn(*this, mold, {centre.x, centre.y, 0});
    return;
  }
  // All four are cleared before the chosen one is set; `flag` refers to one of them, so the
  // reverse order would wipe the choice.
  bricks = concrete = gun = ak = false;
  flag = true;
}

// The depth from the camera is dropped so that items lie in the z = 0 plane; with no camera the
// result is the origin.
Vec3 SpawnStuff::pointerWorld() const {
  Camera* camera = Camera::main();
  const Vec3 w = camera ? camera->screenToWorld(input().pointerPosition()) : Vec3(0.0f);
  return {w.x, w.y, 0};
}

void SpawnStuff::update() {
  if (isMobilePlatform()) {
    // Nothing on a phone sets these; scene data that does gets a stream of copies under the finger.
    if (bricks) spawn(*this, brickMold, pointerWorld());
    if (concrete) spawn(*this, concreteMold, pointerWorld());
    return;
  }
  if (!input().keyDown("E")) return;
  // Read once, so that when scene data sets several flags their items share one point.
  const Vec3 at = pointerWorld();
  if (bricks) spawn(*this, brickMold, at);
  if (concrete) spawn(*this, concreteMold, at);
  if (gun) spawn(*this, gunMold, at);
  if (ak) spawn(*this, akMold, at);
  mousePos = at;
}

}  // namespace rd::pointer_tools
