#pragma once
// A canvas on a 1280x720 screen, where one canvas unit is one pixel, in an engine with the input and
// UI layers; widgets placed by their rectangles on screen; pointer steps of one frame each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_module.h"

namespace rd::test {

// What buttons and sliders are bound to in these tests: it counts its calls.
class UiProbe : public Behaviour {
public:
  static void describe(TypeBuilder<UiProbe>& t) { t.method("Hit", &UiProbe::Hit).method("Take", &UiProbe::Take); }
  void Hit() { ++hits; }
  void Take(float v) { values.push_back(v); }
  int hits = 0;
  std::vector<float> values;
};

inline void registerUiTestTypes() {
  registerUiTypes(Registry::global());
  Registry::global().add<UiProbe>("UiProbe");
}

class UiTest : public ::testing::Test {
protected:
  UiTest() {
    registerUiTestTypes();
    engine.addModule(std::make_unique<InputModule>());
    engine.addModule(std::make_unique<UiModule>());
    canvas = engine.scene().createObject("Canvas")->addComponent<Canvas>();
  }

  // A widget at `r`: pixels from the top-left of `parent` (the canvas when null).
  Object* widget(const std::string& name, Rect r, Object* parent = nullptr) {
    Object* o = engine.scene().createObject(name, parent ? parent : &canvas->object());
    auto* rect = o->addComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {r.x, -r.y};
    rect->sizeDelta = {r.w, r.h};
    return o;
  }
  Object* panel(const std::string& name, Rect r, Object* parent = nullptr) {
    Object* o = widget(name, r, parent);
    o->addComponent<UiImage>();
    return o;
  }
  Button* button(const std::string& name, Rect r, Object* parent = nullptr) {
    return panel(name, r, parent)->addComponent<Button>();
  }
  static Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

  Input& in() { return input(engine); }
  UiModule& ui() { return *engine.module<UiModule>(); }
  void frame() { engine.frame(1.0f / 60); }
  void moveTo(Vec2 at) {
    in().queue({InputChange::Kind::PointerMove, 0, at});
    frame();
  }
  void press(Vec2 at) {
    in().queue({InputChange::Kind::PointerMove, 0, at});
    in().queue({InputChange::Kind::PointerDown, 0, at});
    frame();
  }
  void release(Vec2 at) {
    in().queue({InputChange::Kind::PointerMove, 0, at});
    in().queue({InputChange::Kind::PointerUp, 0, at});
    frame();
  }

  Engine engine;
  Canvas* canvas = nullptr;
};

}  // namespace rd::test
