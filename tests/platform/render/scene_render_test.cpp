/*
 * Loads scenes from JSON into a headless engine and checks what comes out: the drawn image, the
 * dump and the load errors. The image test fixes the random seed, frame count and time step so
 * that runs can be compared with a stored PNG, allowing small differences. The error test feeds
 * broken components through the same scene builder and reads the exception text.
 */
#include "platform/core/dump.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_data.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rd {
namespace {

using test::renderData;

// Channels may differ by this much (the SVG rasteriser and blending round differently across
// library builds), and only this share of pixels may differ at all.
constexpr int kChannelTolerance = 24;
// For the 480 x 270 frame, 129600 pixels, this allows 648 that differ.
constexpr double kDifferingShare = 0.005;

TEST(SceneRender, FixtureSceneMatchesTheReferenceImage) {
  // Seeded before the engine and scene exist, so anything random in them draws the same numbers on
  // each run.
  Random::seed(42);
  test::RenderScene scene(480, 270);
  // Leaves scene.camera pointing at a destroyed component, so nothing below may use it.
  scene.engine.scene().destroyImmediate(&scene.camera->object());  // the fixture has its own camera
  ASSERT_TRUE(scene.engine.loadSceneNow("fixture"));
  // Thirty fixed steps are half a second of scene time, however long the frames really take.
  for (int i = 0; i < 30; ++i) scene.engine.frame(1.0f / 60);
  Image frame = scene.module->renderer().readPixels();

  std::string reference = renderData("fixture_reference.png");
  // RD_UPDATE_REFERENCE=1 rewrites the reference after an intended change of the look.
  if (std::getenv("RD_UPDATE_REFERENCE")) {
    ASSERT_TRUE(savePng(frame, reference));
  }
  // After an update this reads back the file just written, so such a run compares the frame with
  // itself.
  Image expected = loadImage(reference);
  ASSERT_EQ(expected.width, frame.width);
  ASSERT_EQ(expected.height, frame.height);
  int differing = 0, worst = 0;
  // Steps over whole RGBA pixels and ignores alpha. A pixel counts once, by its worst channel:
  // differences of 3, 30 and 0 make it 30, over the limit of 24.
  for (size_t i = 0; i < frame.rgba.size(); i += 4) {
    int diff = 0;
    for (size_t c = 0; c < 3; ++c) diff = std::max(diff, std::abs(frame.rgba[i + c] - expected.rgba[i + c]));
    worst = std::max(worst, diff);
    if (diff > kChannelTolerance) ++differing;
  }
  EXPECT_LE(differing, kDifferingShare * frame.width * frame.height) << "worst channel difference " << worst;
}

TEST(SceneRender, DumpShowsSpriteRendererColourAndSprite) {
  test::RenderScene scene;
  ASSERT_TRUE(scene.engine.loadSceneNow("fixture"));
  nlohmann::json dump = dumpScene(scene.engine);
  const nlohmann::json* turned = nullptr;
  for (const auto& o : dump["objects"])
    if (o["path"] == "/Turned Crate") turned = &o;
  ASSERT_NE(turned, nullptr);
  const auto& sr = (*turned)["components"]["SpriteRenderer"];
  EXPECT_EQ(sr["sprite"], "halves.svg");
  // The parsed 0.7 is a double and is compared exactly, so a dump holding the widened float, about
  // 0.699999988, would not match.
  EXPECT_EQ(sr["color"], nlohmann::json::parse("[1, 1, 1, 0.7]"));
}

TEST(SceneRender, BadComponentDataFailsTheLoadWithWhereAndWhy) {
  struct Case {
    const char* component;
    const char* message;
  };
  const Case cases[] = {
      {R"({"type": "SpriteRenderer", "sprite": "missing.svg"})", "no asset 'missing.svg'"},
      {R"({"type": "SpriteRenderer", "sprite": 5})", "expected a sprite path"},
      {R"({"type": "MeshFilter", "mesh": {"vertices": [[0, 0], [1, 0]], "triangles": [0, 1, 2]}})",
       "triangle index 2 outside the 2 vertices"},
      {R"({"type": "MeshFilter", "mesh": {"vertices": [[0, 0]], "uv": [], "triangles": [0]}})",
       "not a multiple of 3"},
      {R"({"type": "Animator", "states": [{"name": "a", "clip": {"tracks": [{"property": "spin", "keys": [[0, 1]]}]}}]})",
       "unknown enum value 'spin'"},
      {R"({"type": "Animator", "states": [{"name": "a", "clip": {"tracks": [{"property": "rotation", "keys": [[1, 0], [0, 5]]}]}}]})",
       "key times must rise from 0"},
      {R"({"type": "Animator", "states": [{"name": "a", "clip": {"tracks": [{"property": "position", "keys": [[0, "x"]]}]}}]})",
       "wrong values for a position key"},
      {R"({"type": "Animator", "states": [{"name": "a", "clip": {"events": [{"time": 0, "method": "M", "arg": [1]}]}}]})",
       "an event's argument is a number, a string or true/false"},
  };
  test::RenderScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // Wraps the component in a scene with a single object, whose name must turn up in the error.
    std::string text = std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}";
    try {
      scene.engine.data().buildSceneText(text, "scenes/bad.json");
      // Does not end the test, so the remaining cases still run; an exception of another type
      // would escape and fail it.
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("scenes/bad.json"), std::string::npos) << what;
      EXPECT_NE(what.find("Thing"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace rd
