/*
 * Checks the mapping between world units, pixels and viewport fractions, first on the bare view
 * maths and then through a live camera. The later tests cover which camera counts as the main one
 * as cameras lose their tag or are switched off, and a fitter that adjusts the view during an
 * engine frame so that its width in units stays fixed.
 */
#include "platform/render/camera.h"
#include "platform/render/camera_fitter.h"

#include "render_test_util.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

using test::RenderScene;

TEST(OrthoView, WorldToScreenAndBackRoundTripsForSizesAndAspects) {
  // The fourth view derives its size from a wanted width: 55 / (4 / 3) / 2 = 20.625 is half the
  // height that makes a 4:3 picture 55 units wide.
  const OrthoView views[] = {
      {{0, 0}, 5, {1280, 720}},  {{3, -2}, 17, {1280, 720}}, {{-40, 12.5f}, 2.5f, {720, 1280}},
      {{0, 0}, 55 / (4.0f / 3) / 2, {1024, 768}}, {{7, 7}, 1, {100, 100}},
  };
  for (const OrthoView& v : views) {
    SCOPED_TRACE(testing::Message() << v.pixels.x << "x" << v.pixels.y << " size " << v.orthographicSize);
    // The centre is the middle pixel and the view is 2 * size high and aspect times that wide.
    EXPECT_NEAR(v.toScreen(v.center).x, v.pixels.x / 2.0f, 1e-3);
    EXPECT_NEAR(v.toScreen(v.center).y, v.pixels.y / 2.0f, 1e-3);
    Vec2 topLeft = v.toWorld({0, 0}), bottomRight = v.toWorld(Vec2(v.pixels));
    EXPECT_NEAR(topLeft.y - bottomRight.y, 2 * v.orthographicSize, 1e-3);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 2 * v.orthographicSize * v.aspect(), 1e-3);
    // Some of these points lie outside the smaller views, so the conversion must not clamp to the
    // screen.
    for (Vec2 world : {Vec2(0, 0), Vec2(1.5f, -3), Vec2(-20, 8), v.center + Vec2(0.25f, 0.75f)}) {
      Vec2 back = v.toWorld(v.toScreen(world));
      EXPECT_NEAR(back.x, world.x, 1e-3);
      EXPECT_NEAR(back.y, world.y, 1e-3);
    }
    // World y up is screen y down.
    EXPECT_LT(v.toScreen(v.center + Vec2(0, 1)).y, v.toScreen(v.center).y);
  }
}

TEST(Camera, ConvertsThroughTheScreenItDrawsTo) {
  // Half-height 2 over 200 pixels gives 50 pixels a unit and a view 8 by 4 units. With the camera
  // at (10, 5), the point (11, 6) is one unit right and up of the centre: (200 + 50, 100 - 50).
  RenderScene scene(400, 200, 2);
  scene.camera->object().setLocalPosition({10, 5, -10});
  Camera* camera = Camera::main();
  ASSERT_EQ(camera, scene.camera);
  EXPECT_EQ(camera->pixelSize(), glm::ivec2(400, 200));
  Vec2 px = camera->worldToScreen({11, 6, 0});
  EXPECT_NEAR(px.x, 250, 1e-3);
  EXPECT_NEAR(px.y, 50, 1e-3);
  Vec3 world = camera->screenToWorld({0, 200});
  EXPECT_NEAR(world.x, 6, 1e-3);
  EXPECT_NEAR(world.y, 3, 1e-3);
  // Viewport y runs upward, unlike screen y, so (1, 1) is the top right corner: (10 + 4, 5 + 2).
  Vec3 corner = camera->viewportToWorld({1, 1});
  EXPECT_NEAR(corner.x, 14, 1e-3);
  EXPECT_NEAR(corner.y, 7, 1e-3);
  EXPECT_NEAR(camera->worldToViewport(corner).x, 1, 1e-4);
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstEnabled) {
  RenderScene scene;
  Camera* other = scene.engine.scene().createObject("Other")->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), scene.camera);
  scene.camera->object().setTag("Untagged");
  EXPECT_EQ(Camera::main(), scene.camera);  // enabled first
  scene.camera->setEnabled(false);
  EXPECT_EQ(Camera::main(), other);
  // An inactive object rules its camera out just as disabling the component does. With both
  // cameras out, the result is null.
  other->object().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraFitter, KeepsTheVisibleWidthInBothOrientations) {
  RenderScene scene(1280, 720);
  scene.camera->object().addComponent<CameraFitter>();
  for (bool portrait : {false, true}) {
    SCOPED_TRACE(portrait);
    scene.module->renderer().setPortrait(portrait);
    // The fitter acts during a frame, so one must run after each change of orientation before the
    // width is measured.
    scene.engine.frame(1.0f / 60);
    Vec3 left = scene.camera->screenToWorld({0, 0});
    Vec3 right = scene.camera->screenToWorld({static_cast<float>(scene.camera->pixelSize().x), 0});
    EXPECT_NEAR(right.x - left.x, 55, 1e-3);
  }
}

}  // namespace
}  // namespace rd
