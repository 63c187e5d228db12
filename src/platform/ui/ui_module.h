#pragma once
// The UI layer of the frame loop. At the start of each frame, after the input, it lays out the
// shown canvases and sends the pointers to the widgets (clicks run there, before the world's
// pointer callbacks and updates). In the render phase it lays out again and draws the canvases over
// the world: add it after the input module and after the render module. It also owns the screen's
// orientation, and carries out the headless input file's "click PATH".
#include <string>
#include <vector>

#include "platform/core/module.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"

namespace rd {

class Renderer;

class UiModule : public Module {
public:
  static constexpr glm::ivec2 kLandscapeSize{1280, 720};  // the screen when nothing draws

  void sceneLoaded(Engine& engine, const nlohmann::json& settings) override;
  void sceneUnloading(Engine& engine) override;
  void inputEvent(Engine& engine, const InputEvent& event) override;
  void beginFrame(Engine& engine) override;
  void render(Engine& engine) override;

  // The primary pointer is over a widget that catches it (this frame's layout).
  bool pointerOverUi() const { return pointerOverUi_; }
  // The primary pointer's current press began on a widget: the world must not see it.
  bool uiConsumedPointer() const { return events_.primaryOnUi(); }
  bool uiConsumedPointer(int pointerId) const { return events_.onUi(pointerId); }
  // The widgets that catch the pointer at `pixel`, topmost first.
  std::vector<Object*> widgetsUnder(Vec2 pixel) const { return layout_.targetsAt(pixel); }
  const UiLayout& layout() const { return layout_; }

  void setOrientation(Engine& engine, ScreenOrientation orientation);
  ScreenOrientation orientation(const Engine& engine) const;
  glm::ivec2 screenSize(const Engine& engine) const;

private:
  void layOut(const Engine& engine) { layout_.build(engine, screenSize(engine)); }
  void click(Engine& engine, const std::string& path);
  void checkModuleOrder(const Engine& engine);

  UiLayout layout_;
  EventSystem events_;
  ScreenOrientation orientation_ = ScreenOrientation::Landscape;  // when nothing draws
  bool pointerOverUi_ = false;
  bool orderChecked_ = false;
};

// For behaviours: the running engine's UI layer (false and nothing without one).
bool pointerOverUi();
bool uiConsumedPointer();
// The same for one pointer: PointerData::kPrimary or a further finger's id.
bool uiConsumedPointer(int pointerId);
std::vector<Object*> widgetsUnder(Vec2 pixel);

}  // namespace rd
