#pragma once
// Shared bits of the rendering tests: fixture paths, pixel checks and a headless engine.
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/detail/sdl_color.h"
#include "platform/render/image.h"
#include "platform/render/register.h"
#include "platform/render/render_module.h"

#include <memory>
#include <string>

namespace rd::test {

inline std::string renderAssets() { return std::string(RAGDOLL_TEST_DATA) + "/render"; }
inline std::string renderData(const std::string& name) { return renderAssets() + "/" + name; }

// True when the pixel is within `tolerance` (0..255 per channel) of the colour's RGB.
inline bool near(const Image& image, int x, int y, const Color& expected, int tolerance = 8) {
  const std::uint8_t* p = image.pixel(x, y);
  SDL_Color e = toSdl(expected);
  return std::abs(p[0] - e.r) <= tolerance && std::abs(p[1] - e.g) <= tolerance && std::abs(p[2] - e.b) <= tolerance;
}

inline const Color kRed{1, 0, 0, 1};
inline const Color kBlue{0, 0, 1, 1};
inline const Color kGreen{0, 1, 0, 1};
inline const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// An engine over the render fixture folder that draws headless at `width` x `height`, with a
// grey-background camera at the origin showing `orthographicSize` units above and below.
struct RenderScene {
  explicit RenderScene(int width = 200, int height = 200, float orthographicSize = 2) : engine(renderAssets()) {
    registerRenderTypes(Registry::global());
    std::string error;
    auto opened = RenderModule::open(true, width, height, error);
    module = opened.get();
    engine.addModule(std::move(opened));
    camera = engine.scene().createObject("Main Camera")->addComponent<Camera>();
    camera->object().setTag("MainCamera");
    camera->object().setLocalPosition({0, 0, -10});
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = kGrey;
  }
  // Runs one frame and returns what it drew.
  Image frame(float dt = 1.0f / 60) {
    engine.frame(dt);
    return module->renderer().readPixels();
  }

  Engine engine;
  RenderModule* module = nullptr;
  Camera* camera = nullptr;
};

}  // namespace rd::test
