#pragma once
// The rendering layer of the frame loop. Each frame it clears the screen to the main camera's
// background, draws the scene's sprites, lines, meshes and particles in sorting order, then the
// camera's vignette and the full-screen images; the UI layer draws after it in the same phase (add
// this module before the UI module). When the frame ends it draws the text overlay, takes
// requested screenshots and shows the frame.
#include "platform/core/module.h"
#include "platform/render/renderer.h"

#include <memory>
#include <string>

namespace rd {

class Camera;

class RenderModule : public Module {
public:
  explicit RenderModule(std::unique_ptr<Renderer> renderer);

  // Headless: an off-screen software renderer; otherwise a window. Null with `error` set when it
  // cannot be opened (no display).
  static std::unique_ptr<RenderModule> open(bool headless, int width, int height, std::string& error);

  Renderer& renderer() { return *renderer_; }

  void render(Engine& engine) override;
  void endFrame(Engine& engine) override;
  // Headless: the frame just drawn, now. In a window the shown frame cannot be read back, so the
  // next frame is saved when it ends.
  bool screenshot(Engine& engine, const std::string& path) override;
  // Decodes the sprites a loading scene names on the load's worker threads.
  void collectLoadJobs(const std::string& assetsRoot, const std::vector<const nlohmann::json*>& documents,
                       std::vector<std::function<void()>>& jobs) const override;

private:
  void drawScene(Engine& engine, const Camera& camera);
  std::unique_ptr<Renderer> renderer_;
};

// Queues immediate-mode text over the frame being drawn (frame-rate labels); nothing happens when
// the running engine draws nothing.
void overlayLabel(const Rect& area, std::string utf8, const TextStyle& style = {});

}  // namespace rd
