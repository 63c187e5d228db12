/*
 * Saves numbered screen captures from one lasting object. start claims the shared instance_ or
 * removes the duplicate, update listens for the key, and Capture builds the name, writes the file
 * and moves the stored number on.
 */
#include "game/take_screen_shot.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/services/device.h"
#include "platform/ui/screen.h"
#include "shell/keys.h"

namespace rd {

void takeScreenShot::describe(TypeBuilder<takeScreenShot>& t) {
  t.field("resolution", &takeScreenShot::resolution);
  t.method("Capture", &takeScreenShot::Capture);
}

std::string takeScreenShot::fileName(const std::string& resolution, int number) {
  // Capture 3 of a 1280 by 720 screen becomes "Ragdoll_ScreenShot-1280X720-3.png".
  return std::string(kProductName) + "_ScreenShot-" + resolution + "-" + std::to_string(number) + ".png";
}

void takeScreenShot::start() {
  if (takeScreenShot* other = instance_.get(); other && other != this) {
    scene().destroy(&object());
    return;
  }
  instance_ = this;
  scene().dontDestroyOnLoad(&object());
}

void takeScreenShot::onDestroy() {
  // A duplicate that removes itself is not the holder, so the living one keeps its claim.
  if (instance_.get() == this) instance_ = nullptr;
}

void takeScreenShot::update() {
  if (input().keyDown("G")) Capture();
}

void takeScreenShot::Capture() {
  const glm::ivec2 size = screenSize();
  resolution = std::to_string(size.x) + "X" + std::to_string(size.y);
  const int number = keys::kNumber.read();
  const auto path = captureFilePath(fileName(resolution, number));
  if (!path) return;
  if (!engine().screenshot(*path)) {
    warn(*this, "could not capture the screen to " + *path);
    return;
  }
  // Reached only after a successful capture, so a failed one leaves its number for the next try.
  keys::kNumber.write(number + 1);
}

}  // namespace rd
