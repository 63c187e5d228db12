// The free camera: a drag slides the world under the finger, a press on a widget does not pan, and
// panning can be switched off for every free camera at once.
#include "platform/core/input_event.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "sandbox/camera_pin.h"
#include "sandbox/follow_camera.h"
#include "sandbox_fixture.h"

namespace rd::test {
namespace {

class FreeCameraTest : public SandboxTest {
protected:
  Camera& enterFreeCamera() {
    start();
    screen().MoveCamera();
    engine.frame(kFrame);
    return *Camera::main();
  }
  void pointer(InputEvent::Kind kind, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.x = at.x;
    e.y = at.y;
    engine.inputEvent(e);
    engine.frame(kFrame);
  }
  void TearDown() override {
    CameraPin::IsCameraPanning(true);
  }
};

TEST_F(FreeCameraTest, TheWorldPointGrabbedStaysUnderTheFinger) {
  Camera& camera = enterFreeCamera();
  Vec3 start = camera.object().position();
  Vec2 press{500, 300};
  Vec3 grabbed = camera.screenToWorld(press);
  pointer(InputEvent::Kind::Down, press);
  Vec2 path[] = {{540, 310}, {600, 300}, {420, 520}};
  for (Vec2 at : path) {
    pointer(InputEvent::Kind::Move, at);
    Vec3 under = camera.screenToWorld(at);
    EXPECT_NEAR(under.x, grabbed.x, 1e-3);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3);
  }
  pointer(InputEvent::Kind::Up, {420, 520});
  EXPECT_FALSE(engine.scene().findObjectOfType<CameraPin>()->mDragging);
  // The size the follow camera last gave stays: 720 pixels show twice 25 units.
  EXPECT_EQ(camera.orthographicSize, 25);
  const float pixelsPerUnit = 720 / 50.0f;
  // 100 pixels to the right moves the camera left by that much world.
  pointer(InputEvent::Kind::Down, {100, 100});
  Vec3 before = camera.object().position();
  pointer(InputEvent::Kind::Move, {200, 100});
  EXPECT_NEAR(camera.object().position().x - before.x, -100 / pixelsPerUnit, 1e-3);
  EXPECT_NEAR(camera.object().position().y, before.y, 1e-4);
  EXPECT_EQ(camera.object().position().z, start.z);
}

TEST_F(FreeCameraTest, APressOnAWidgetDoesNotPan) {
  Camera& camera = enterFreeCamera();
  // The exit button sits on the canvas that stays on in free-camera mode.
  Object& exit = find("/Camera Canvas/Exit Camera");
  auto* rect = exit.addComponent<RectTransform>();
  rect->sizeDelta = {200, 200};
  exit.addComponent<UiImage>();
  engine.frame(kFrame);
  Vec3 before = camera.object().position();
  pointer(InputEvent::Kind::Down, {640, 360});
  pointer(InputEvent::Kind::Move, {900, 500});
  EXPECT_EQ(camera.object().position(), before);
}

TEST_F(FreeCameraTest, SwitchingPanningOffHoldsTheViewAndEndsThePan) {
  Camera& camera = enterFreeCamera();
  pointer(InputEvent::Kind::Down, {300, 300});
  CameraPin::IsCameraPanning(false);
  Vec3 before = camera.object().position();
  pointer(InputEvent::Kind::Move, {500, 300});
  EXPECT_EQ(camera.object().position(), before);
  EXPECT_FALSE(engine.scene().findObjectOfType<CameraPin>()->mDragging);
  CameraPin::IsCameraPanning(true);
  pointer(InputEvent::Kind::Move, {600, 300});  // the pan ended: no press, no move
  EXPECT_EQ(camera.object().position(), before);
}

}  // namespace
}  // namespace rd::test
