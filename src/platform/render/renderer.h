#pragma once
// The one drawing path of the game: a window with SDL's accelerated renderer, or a headless
// software renderer drawing into an off-screen surface. Both take the same calls, so a headless
// screenshot shows what a player sees. Coordinates are screen pixels from the top-left, y down.
// Draws are batched by texture; draws that cannot be seen (outside the clip area, fully
// transparent) are dropped before any texture is looked up or rasterised.
#include "platform/render/affine.h"
#include "platform/render/fonts.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/text_overlay.h"
#include "platform/render/text_textures.h"
#include "platform/render/vertex.h"

#include <glm/vec2.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace rd {

class DrawBatch;

struct WindowOptions {
  std::string title = "Ragdoll";
  int width = 1280;       // landscape size in pixels; portrait turns the same area upright
  int height = 720;
  bool portrait = false;
  bool vsync = true;
};

// Counts for the frame being drawn.
struct RenderStats {
  int drawn = 0;    // draw calls that reached a batch
  int culled = 0;   // draw calls dropped as invisible
  int batches = 0;  // calls into SDL's geometry renderer
};

class Renderer {
public:
  // Opens a resizable window. Null (with one log line) when there is no display or no renderer.
  static std::unique_ptr<Renderer> openWindow(const WindowOptions& options);
  // A software renderer into an off-screen surface of this size. Null (with a log line) on failure.
  static std::unique_ptr<Renderer> openHeadless(int width = 1280, int height = 720);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool headless() const { return !window_; }
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* sdl() const { return renderer_.get(); }
  glm::ivec2 size() const { return size_; }  // output size in pixels
  bool portrait() const { return size_.y > size_.x; }
  // Turns the window (or the off-screen surface) upright or back to landscape, keeping its area.
  void setPortrait(bool portrait);
  std::uint64_t frame() const { return frame_; }

  // Starts a frame cleared to `background`.
  void beginFrame(const Color& background);
  // Draws the text overlay, takes the requested screenshots, shows the frame.
  void endFrame();
  // Ends a frame that was not drawn: text queued for it is dropped, nothing is shown.
  void skipFrame() { overlay_.clear(); }

  // `localToScreen` maps the sprite's local space (world units, pivot at the origin, y up) to pixels;
  // a negative determinant mirrors it. The SVG is rasterised at the size it covers on screen.
  void drawSprite(const Sprite& sprite, const Affine2& localToScreen, const Color& tint);
  // `unitToScreen` maps the unit square (0,0)-(1,1), texture coordinates u right and v down, to pixels.
  void drawTexture(SDL_Texture* texture, const Affine2& unitToScreen, const Color& tint);
  // Triangles (every three vertices make one), untextured or with `texture` (coordinates 0..1).
  void drawTriangles(std::span<const Vertex> triangles, SDL_Texture* texture = nullptr);
  // Triangles textured with `sprite`, whose texture repeats: u and v of 0..1 cover it once.
  void drawSpriteTriangles(const Sprite& sprite, std::span<const Vertex> triangles);
  void fillRect(const Rect& rect, const Color& color);
  void drawLine(glm::vec2 a, glm::vec2 b, float width, const Color& color);
  // A strip of `width` pixels through the points, with mitred corners.
  void drawPolyline(std::span<const glm::vec2> points, float width, const Color& color, bool closed = false);

  // Text in `area`, aligned and wrapped as `style` says; UTF-8.
  void drawText(std::string_view utf8, const Rect& area, const TextStyle& style);
  // Pixel size of the text (wrapped at wrapWidth when it is above 0).
  glm::ivec2 measureText(std::string_view utf8, const TextStyle& style, int wrapWidth = 0);
  TextOverlay& overlay() { return overlay_; }
  Fonts& fonts() { return fonts_; }

  // Limits drawing to `clip` (pixels) until the next call; nullopt draws everywhere.
  void setClip(std::optional<Rect> clip);
  Rect visibleArea() const;

  // The pixels drawn so far in this frame, at the output size (opaque).
  Image readPixels();
  // Writes the pixels drawn so far to a PNG; false (and a log line) on failure.
  bool saveScreenshot(const std::string& path);
  // Saves the finished frame to `path` when it ends (the screenshot key and --screenshot).
  void requestScreenshot(std::string path) { screenshots_.push_back(std::move(path)); }

  const RenderStats& stats() const { return stats_; }
  SpriteTextures& spriteTextures() { return spriteTextures_; }

private:
  Renderer();
  bool makeHeadlessTarget(int width, int height);
  void dropTextures();
  void addQuad(SDL_Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const Color& tint);
  bool culled(std::span<const glm::vec2> points) const;
  bool trianglesHidden(std::span<const Vertex> triangles) const;
  static int onEvent(void* self, SDL_Event* event);

  // Declared before the caches so that textures are destroyed before their renderer.
  WindowPtr window_;
  SurfacePtr target_;  // headless only
  SdlRendererPtr renderer_;
  bool videoStarted_ = false;
  std::atomic<bool> deviceLost_{false};

  glm::ivec2 size_{0, 0};
  std::uint64_t frame_ = 0;
  std::optional<Rect> clip_;
  RenderStats stats_;
  std::unique_ptr<DrawBatch> batch_;
  SpriteTextures spriteTextures_;
  Fonts fonts_;
  TextTextures textTextures_;
  TextOverlay overlay_;
  std::vector<std::string> screenshots_;
  std::vector<Vertex> scratch_;
};

}  // namespace rd
