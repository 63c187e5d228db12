/*
 * Connects the engine's frame to the widgets. At the start of a frame it lays out the canvases,
 * notes whether the pointer is over a widget and hands pointers and scrolling to the event system;
 * in the render phase it lays out again and draws. Both steps share one layout, which is emptied
 * together with the event state when the scene unloads. The free functions at the end look up the
 * running engine's UI layer and fall back to plain defaults without an engine or that layer.
 */
#include "platform/ui/ui_module.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/ui/ui_graphic.h"

namespace rd {

namespace {

// Null without a render module, which the callers treat as having nothing to draw on.
Renderer* rendererOf(const Engine& engine) {
  RenderModule* module = engine.module<RenderModule>();
  return module ? &module->renderer() : nullptr;
}

// Turns the window (or the headless surface) and tells the platform.
void turnScreen(const Engine& engine, ScreenOrientation orientation) {
  bool portrait = orientation == ScreenOrientation::Portrait;
  // Both rotations of the chosen orientation are allowed, so the device can still be held either
  // way up.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, portrait ? "Portrait PortraitUpsideDown" : "LandscapeLeft LandscapeRight");
  if (Renderer* renderer = rendererOf(engine)) renderer->setPortrait(portrait);
}

std::vector<PointerSample> pointersOf(const Input& in) {
  // The primary pointer is the first entry even when there are no touches. A touch marked primary
  // is skipped below, or the same finger would be reported twice.
  std::vector<PointerSample> out{{PointerData::kPrimary, in.pointerPosition(), in.pointerDown(0), in.pointerHeld(0)}};
  for (const Touch& t : in.touches()) {
    if (t.primary) continue;
    // An ended or cancelled touch is still passed on, with held false, so its release can be
    // noticed.
    bool held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    out.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began, held});
  }
  return out;
}

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a || !b) return !a && !b;
  return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

void draw(UiLayout& layout, Renderer& renderer) {
  // Remembers the clip last given to the renderer, so setClip is called only when it changes
  // between nodes. The loop starts from the assumption that no clip is set.
  std::optional<Rect> clip;
  for (const UiNode& node : layout.nodes()) {
    const Object* o = node.object.get();
    // The object may be gone since the layout, and an empty clip leaves nothing of the widget to
    // show.
    if (!o || (node.clip && (node.clip->w <= 0 || node.clip->h <= 0))) continue;
    if (!sameClip(node.clip, clip)) renderer.setClip(clip = node.clip);
    for (const UiGraphic* g : layout.parts(*o).graphics)
      if (g->enabled() && !g->destroying()) g->draw(renderer, node);
  }
  // Lifts the last clip, so that whatever is drawn next is not cut by it.
  if (clip) renderer.setClip(std::nullopt);
}

}  // namespace

// Settings without a screen entry leave the orientation alone, so it carries over from the scene
// before. An unknown key is logged and the remaining keys are still read.
void UiModule::sceneLoaded(Engine& engine, const nlohmann::json& settings) {
  checkModuleOrder(engine);
  if (!settings.is_object() || !settings.contains("screen")) return;
  const nlohmann::json& screen = settings["screen"];
  if (!screen.is_object()) return logLine("Scene settings: screen must be an object; the orientation stays");
  for (auto it = screen.begin(); it != screen.end(); ++it) {
    if (it.key() != "orientation") {
      logLine("Scene settings: unknown screen." + it.key());
      continue;
    }
    // A value that is not a string ends in the same message as a misspelt name, instead of making
    // get throw.
    std::string value = it.value().is_string() ? it.value().get<std::string>() : "";
    if (value == "Portrait" || value == "Landscape")
      setOrientation(engine, value == "Portrait" ? ScreenOrientation::Portrait : ScreenOrientation::Landscape);
    else
      logLine("Scene settings: screen.orientation must be \"Portrait\" or \"Landscape\"; the orientation stays");
  }
}

// Nodes and pointer state refer to objects of the scene going away. The hover flag is reset too,
// since it would otherwise stay true until the next frame begins.
void UiModule::sceneUnloading(Engine&) {
  events_.clear();
  layout_.clear();
  pointerOverUi_ = false;
}

void UiModule::inputEvent(Engine& engine, const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Click) click(engine, event.name);
}

// The layout comes first, because the hover test and the event system both look widgets up in it.
// The hover flag is set before events are processed, so a handler that asks for it gets this
// frame's answer.
void UiModule::beginFrame(Engine& engine) {
  layOut(engine);
  const Input& in = input(engine);
  pointerOverUi_ = layout_.topmostAt(in.pointerPosition()) != nullptr;
  events_.process(pointersOf(in), layout_);
  events_.scroll(in.scrollDelta(), in.pointerPosition(), layout_);
}

void UiModule::render(Engine& engine) {
  checkModuleOrder(engine);
  Renderer* renderer = rendererOf(engine);
  if (!renderer) return;
  // Handlers and updates may have moved or switched widgets since the start of the frame, so the
  // earlier rectangles are not reused.
  layOut(engine);
  draw(layout_, *renderer);
}

// Queues an ordinary tap instead of calling the widget. The press therefore lands on whatever is
// topmost at the centre, which can be another widget covering the named one. The layout is built
// here because the event can arrive before this frame has one.
void UiModule::click(Engine& engine, const std::string& path) {
  Object* o = engine.scene().find(path);
  if (!o) return logLine("Input file: click " + path + ": no such object");
  layOut(engine);
  const UiNode* node = layout_.find(o);
  if (!node) return logLine("Input file: click " + path + ": not on a shown canvas");
  InputModule* module = engine.module<InputModule>();
  if (!module) return logLine("Input file: click " + path + ": no input layer");
  // A tap at the centre: pressed in the next frame, released in the one after.
  Vec2 centre{node->rect.x + node->rect.w / 2, node->rect.y + node->rect.h / 2};
  using K = InputChange::Kind;
  for (K kind : {K::PointerMove, K::PointerDown, K::PointerUp}) module->state().queue({kind, 0, centre});
}

void UiModule::setOrientation(Engine& engine, ScreenOrientation orientation) {
  // Kept even when a renderer exists, though it is read back only without one.
  orientation_ = orientation;
  turnScreen(engine, orientation);
}

// The renderer's own state wins over the stored choice.
ScreenOrientation UiModule::orientation(const Engine& engine) const {
  if (const Renderer* renderer = rendererOf(engine))
    return renderer->portrait() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
  return orientation_;
}

glm::ivec2 UiModule::screenSize(const Engine& engine) const {
  if (const Renderer* renderer = rendererOf(engine)) return renderer->size();
  // In portrait the two sides swap, giving 720x1280.
  return orientation_ == ScreenOrientation::Portrait ? glm::ivec2(kLandscapeSize.y, kLandscapeSize.x) : kLandscapeSize;
}

// Runs once, at the first scene load or render, and only logs: a wrong order is reported but not
// changed.
void UiModule::checkModuleOrder(const Engine& engine) {
  if (orderChecked_) return;
  orderChecked_ = true;
  const auto& modules = engine.modules();
  // Gives a module's position in the engine's list. An absent module yields -1, which is never
  // greater than this module's own index, so it causes no message.
  auto indexOf = [&](auto* wanted) -> long {
    for (size_t i = 0; i < modules.size(); ++i)
      if (modules[i].get() == wanted) return static_cast<long>(i);
    return -1;
  };
  long self = indexOf(this);
  if (indexOf(engine.module<InputModule>()) > self)
    logLine("UI layer: the input module comes after it, so widgets would see the last frame's input");
  if (indexOf(engine.module<RenderModule>()) > self)
    logLine("UI layer: the render module comes after it, so the scene would be drawn over the widgets");
}

// Without an engine the call does nothing. With an engine but no UI layer the choice is not
// stored, so only a renderer can report it later.
void setScreenOrientation(ScreenOrientation orientation) {
  if (!Engine::hasCurrent()) return;
  Engine& engine = Engine::current();
  if (UiModule* ui = engine.module<UiModule>()) ui->setOrientation(engine, orientation);
  else turnScreen(engine, orientation);
}

ScreenOrientation screenOrientation() {
  if (!Engine::hasCurrent()) return ScreenOrientation::Landscape;
  Engine& engine = Engine::current();
  if (const UiModule* ui = engine.module<UiModule>()) return ui->orientation(engine);
  const Renderer* renderer = rendererOf(engine);
  return renderer && renderer->portrait() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

// Without a UI layer or a renderer the size is the landscape one, whatever orientation was asked
// for.
glm::ivec2 screenSize() {
  if (!Engine::hasCurrent()) return UiModule::kLandscapeSize;
  Engine& engine = Engine::current();
  if (const UiModule* ui = engine.module<UiModule>()) return ui->screenSize(engine);
  const Renderer* renderer = rendererOf(engine);
  return renderer ? renderer->size() : UiModule::kLandscapeSize;
}

bool pointerOverUi() {
  const UiModule* ui = Engine::hasCurrent() ? Engine::current().module<UiModule>() : nullptr;
  return ui && ui->pointerOverUi();
}

bool uiConsumedPointer() {
  const UiModule* ui = Engine::hasCurrent() ? Engine::current().module<UiModule>() : nullptr;
  return ui && ui->uiConsumedPointer();
}

// Without an engine or a UI layer no press counts as taken, so the world keeps its input.
bool uiConsumedPointer(int pointerId) {
  const UiModule* ui = Engine::hasCurrent() ? Engine::current().module<UiModule>() : nullptr;
  return ui && ui->uiConsumedPointer(pointerId);
}

// Answers from the latest layout, so a widget shown since then is not found yet.
std::vector<Object*> widgetsUnder(Vec2 pixel) {
  const UiModule* ui = Engine::hasCurrent() ? Engine::current().module<UiModule>() : nullptr;
  return ui ? ui->widgetsUnder(pixel) : std::vector<Object*>{};
}

}  // namespace rd
