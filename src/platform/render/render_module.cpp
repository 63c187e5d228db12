#include "platform/render/render_module.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/full_screen_image.h"
#include "platform/render/sprite_preload.h"
#include "platform/render/vignette.h"

#include <algorithm>
#include <tuple>

namespace rd {

namespace {
constexpr double kRasterBudgetMs = 8;  // of a frame's rasterising, when loads run in the background
}  // namespace

RenderModule::RenderModule(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

std::unique_ptr<RenderModule> RenderModule::open(bool headless, int width, int height, std::string& error) {
  std::unique_ptr<Renderer> renderer;
  if (headless) {
    renderer = Renderer::openHeadless(width, height);
  } else {
    WindowOptions options;
    options.width = width;
    options.height = height;
    renderer = Renderer::openWindow(options);
  }
  if (!renderer) {
    error = headless ? "cannot create the off-screen renderer" : "cannot open a window (is there a display?)";
    return nullptr;
  }
  return std::make_unique<RenderModule>(std::move(renderer));
}

void RenderModule::collectLoadJobs(const std::string& assetsRoot, const std::vector<const nlohmann::json*>& documents,
                                   std::vector<std::function<void()>>& jobs) const {
  collectSpriteJobs(assetsRoot, documents, jobs);
}

void RenderModule::render(Engine& engine) {
  // A game that loads in the background spreads the rasterising of a new scene over its first
  // frames too; runs that wait for loads draw the same pixels every time.
  renderer_->spriteTextures().setRasterBudget(engine.waitsForLoads() ? 0 : kRasterBudgetMs);
  Camera* camera = Camera::main();
  renderer_->beginFrame(camera ? camera->backgroundColor : kBlack);
  if (camera) {
    drawScene(engine, *camera);
    const Vignette* vignette = camera->object().getComponent<Vignette>();
    if (vignette && vignette->enabled()) vignette->drawOver(*renderer_);
  }
  glm::vec2 size = renderer_->size();
  for (const FullScreenImage* image : FullScreenImage::visible()) renderer_->fillRect({0, 0, size.x, size.y}, image->color);
}

void RenderModule::drawScene(Engine& engine, const Camera& camera) {
  struct Item {
    int order;
    float z;
    std::uint64_t sequence;
    Drawable* drawable;
  };
  std::vector<Item> items;
  for (Drawable* d : Drawable::all()) {
    if (!d->isActiveAndEnabled() || &d->engine() != &engine) continue;
    items.push_back({d->sortingOrder, d->object().position().z, d->sequence(), d});
  }
  // Lower sorting order first; within one, farther (larger z) first; then in creation order.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return std::tie(a.order, b.z, a.sequence) < std::tie(b.order, a.z, b.sequence);
  });
  OrthoView view = camera.view();
  DrawContext context{*renderer_, view.worldToScreen(), view.pixelsPerUnit()};
  for (const Item& item : items) item.drawable->draw(context);
}

void RenderModule::endFrame(Engine& engine) {
  if (engine.drawing()) renderer_->endFrame();
  else renderer_->skipFrame();
}

bool RenderModule::screenshot(Engine&, const std::string& path) {
  if (!renderer_->headless()) {
    renderer_->requestScreenshot(path);
    return true;
  }
  // Handled either way: a failed write has logged its own reason.
  renderer_->saveScreenshot(path);
  return true;
}

void overlayLabel(const Rect& area, std::string utf8, const TextStyle& style) {
  if (!Engine::hasCurrent()) return;
  if (RenderModule* module = Engine::current().module<RenderModule>())
    module->renderer().overlay().label(area, std::move(utf8), style);
}

}  // namespace rd
