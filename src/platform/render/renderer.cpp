/*
 * Owns the SDL window or off-screen surface, the renderer on it and the order of a frame.
 * beginFrame clears the target, draws gather in batch_, and endFrame adds the overlay, flushes,
 * saves requested screenshots and presents. The batch is flushed before the clip changes, pixels
 * are read or textures are dropped, because queued draws depend on that state. Textures belong to
 * the SDL renderer, so they are dropped before it is replaced or destroyed, and at the next
 * beginFrame after a lost device.
 */
#include "platform/render/renderer.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/render/detail/draw_batch.h"
#include "platform/render/detail/sdl_color.h"

#include <algorithm>

namespace rd {
namespace {

// How often (in frames) unused sprite and text textures are looked for and dropped.
constexpr std::uint64_t kSweepEvery = 60;

}  // namespace

std::unique_ptr<Renderer> Renderer::openWindow(const WindowOptions& options) {
  std::unique_ptr<Renderer> r(new Renderer());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logLine(std::string("Cannot open a window (no display?): ") + SDL_GetError());
    return nullptr;
  }
  // Set as soon as video has started, so that the early returns below still let the destructor
  // shut it down.
  r->videoStarted_ = true;
  // The options give two sides, and portrait alone decides which is the height: 1280 by 720 with
  // portrait set opens 720 wide and 1280 high.
  int longSide = std::max(options.width, options.height), shortSide = std::min(options.width, options.height);
  int w = options.portrait ? shortSide : longSide, h = options.portrait ? longSide : shortSide;
  r->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!r->window_) {
    logLine(std::string("Cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  r->renderer_.reset(SDL_CreateRenderer(r->window_.get(), -1, flags));
  if (!r->renderer_) {
    logLine(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    r->renderer_.reset(SDL_CreateRenderer(r->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!r->renderer_) {
    logLine(std::string("Cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  // A lost device (Android leaving the foreground) takes every texture with it.
  SDL_AddEventWatch(&Renderer::onEvent, r.get());
  // Output pixels, which on a high-density display can outnumber the window units asked for.
  SDL_GetRendererOutputSize(r->renderer_.get(), &r->size_.x, &r->size_.y);
  return r;
}

std::unique_ptr<Renderer> Renderer::openHeadless(int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  if (!r->makeHeadlessTarget(width, height)) return nullptr;
  return r;
}

// Also rebuilds an existing target when setPortrait turns it. Textures go first, while their
// renderer exists, then the renderer, then the surface it draws into. A size of zero or less is
// refused before anything is dropped.
bool Renderer::makeHeadlessTarget(int width, int height) {
  if (width <= 0 || height <= 0) {
    logLine("Cannot draw headless at " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  dropTextures();
  renderer_.reset();
  target_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (target_) renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
  if (!renderer_) {
    logLine(std::string("Cannot create the headless renderer: ") + SDL_GetError());
    return false;
  }
  size_ = {width, height};
  return true;
}

Renderer::Renderer() : batch_(std::make_unique<DrawBatch>()) {}

// The order matters: the event watch goes first so SDL no longer calls into this object, then
// textures, their renderer, its window and finally the video subsystem.
Renderer::~Renderer() {
  if (window_) SDL_DelEventWatch(&Renderer::onEvent, this);
  dropTextures();
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL may run a watch on another thread, so this only raises a flag and leaves the dropping to
// beginFrame. SDL ignores a watch's return value.
int Renderer::onEvent(void* self, SDL_Event* event) {
  if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET)
    static_cast<Renderer*>(self)->deviceLost_ = true;
  return 0;
}

void Renderer::dropTextures() {
  batch_->flush(renderer_.get());
  spriteTextures_.clear();
  textTextures_.clear();
}

// Headless, the target is rebuilt with its sides swapped and what was drawn on it is lost; a
// window is resized instead.
void Renderer::setPortrait(bool portrait) {
  if (this->portrait() == portrait) return;
  if (headless()) {
    makeHeadlessTarget(size_.y, size_.x);
    return;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  SDL_SetWindowSize(window_.get(), h, w);
  SDL_GetRendererOutputSize(renderer_.get(), &size_.x, &size_.y);
}

void Renderer::beginFrame(const Color& background) {
  // Reading and clearing the flag in one step means a loss reported while textures are being
  // dropped is handled next frame.
  if (deviceLost_.exchange(false)) dropTextures();
  // The user can resize the window between frames; a headless size changes only with its target.
  if (window_) SDL_GetRendererOutputSize(renderer_.get(), &size_.x, &size_.y);
  stats_ = {};
  batch_->resetCount();
  setClip(std::nullopt);
  SDL_Color c = toSdl(background);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_.get());
}

void Renderer::endFrame() {
  // A clip left by the last draw would otherwise cut the overlay.
  setClip(std::nullopt);
  overlay_.drawAndClear(*this);
  batch_->flush(renderer_.get());
  stats_.batches = batch_->flushes();
  // Saved before presenting, since SDL does not keep the back buffer's contents valid afterwards.
  for (const std::string& path : screenshots_) saveScreenshot(path);
  screenshots_.clear();
  SDL_RenderPresent(renderer_.get());
  ++frame_;
  if (frame_ % kSweepEvery == 0) {
    spriteTextures_.sweep(frame_);
    textTextures_.sweep(frame_);
  }
}

void Renderer::setClip(std::optional<Rect> clip) {
  // Draws queued so far must still be cut by the old clip.
  batch_->flush(renderer_.get());
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w),
             static_cast<int>(clip->h)};
  SDL_RenderSetClipRect(renderer_.get(), &r);
}

Rect Renderer::visibleArea() const {
  Rect screen{0, 0, static_cast<float>(size_.x), static_cast<float>(size_.y)};
  return clip_ ? *clip_ : screen;
}

// Returns an empty image on failure, which saveScreenshot reports as no pixels. Rows are packed at
// four bytes a pixel, in R, G, B, A byte order.
Image Renderer::readPixels() {
  batch_->flush(renderer_.get());
  Image image(size_.x, size_.y);
  if (image.empty()) return image;
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size_.x * 4) != 0) {
    logLine(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    return {};
  }
  // The screen has no transparency, whatever blending left in the alpha channel.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Renderer::saveScreenshot(const std::string& path) {
  Image image = readPixels();
  if (image.empty()) {
    logLine("Cannot save screenshot " + path + ": no pixels");
    return false;
  }
  return savePng(image, path);
}

}  // namespace rd
