// The event system: clicks, listeners, sliders, the world's presses and the input file's clicks.
#include <functional>

#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/virtual_button.h"
#include "ui_fixture.h"

namespace rd::test {
namespace {

// Drives widgets with simulated pointer, finger and input-file events and checks what the UI
// reports back. press, moveTo and release each queue their changes and run one frame, so the
// checks after them see that frame's result. Results are read from the widgets, from listeners
// that bump local counters, and from UiProbe, which is bound by type and method name. A press
// decides which widget owns the pointer until the release, which is why many tests press in one
// place and let go in another.
TEST_F(UiTest, AClickIsAPressAndReleaseOverTheSameInteractableButton) {
  const Rect a{100, 100, 200, 80}, b{400, 100, 200, 80};
  Button* first = button("A", a);
  Button* second = button("B", b);
  int clicksA = 0, clicksB = 0;
  first->onClick.addListener([&] { ++clicksA; });
  second->onClick.addListener([&] { ++clicksB; });
  const Vec2 empty{900, 600};
  struct Case {
    const char* what;
    Vec2 from, to;
    bool pressesA;
    int expectedA, expectedB;
    std::function<void()> setUp;
  };
  const std::vector<Case> cases = {
      {"pressed and released on A", centre(a), centre(a), true, 1, 0, {}},
      {"slid across A without a scroll view", {a.x + 5, a.y + 5}, {a.x + a.w - 5, a.y + 5}, true, 1, 0, {}},
      {"released off A", centre(a), empty, true, 0, 0, {}},
      {"pressed off A", empty, centre(a), false, 0, 0, {}},
      {"pressed on A, released on B", centre(a), centre(b), true, 0, 0, {}},
      {"A not interactable", centre(a), centre(a), false, 0, 0, [&] { first->interactable = false; }},
      {"A under a panel", centre(a), centre(a), false, 0, 0, [&] { panel("Cover", {0, 0, 350, 300}); }},
      {"canvas switched off", centre(a), centre(a), false, 0, 0, [&] { canvas->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The listeners live through the whole loop, so their counters start again for each case.
    clicksA = clicksB = 0;
    // Most cases leave setUp empty, and calling an empty std::function would throw.
    if (c.setUp) c.setUp();
    press(c.from);
    EXPECT_EQ(first->pressed(), c.pressesA);
    release(c.to);
    // Wherever the pointer is let go, the button must not stay pressed.
    EXPECT_FALSE(first->pressed());
    EXPECT_EQ(clicksA, c.expectedA);
    EXPECT_EQ(clicksB, c.expectedB);
    // The cases share one scene, so whatever setUp changed is put back. A leftover Cover, spanning
    // x 0 to 350 and y 0 to 300, would hide A from the next case.
    first->interactable = true;
    canvas->setEnabled(true);
    if (Object* cover = engine.scene().find("Cover")) engine.scene().destroyImmediate(cover);
  }
}

TEST_F(UiTest, AButtonAddedOrRemovedAtRunTimeCountsFromTheNextFrame) {
  const Rect r{100, 100, 200, 80};
  Object* o = panel("Plain", r);
  frame();
  int clicks = 0;
  // The object has already been through a frame as a plain image. The press runs the next frame,
  // and by then the new button must take the click.
  o->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  press(centre(r));
  release(centre(r));
  EXPECT_EQ(clicks, 1);
  engine.scene().destroy(o->getComponent<Button>());
  frame();
  press(centre(r));
  release(centre(r));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(widgetsUnder(centre(r)).size(), 1u) << "the image still catches the pointer";
}

TEST_F(UiTest, ButtonsTintTheirGraphicsPressedAndDimmed) {
  Button* b = button("B", {100, 100, 200, 80});
  EXPECT_EQ(b->tint(), b->normalColor);
  press({150, 130});
  EXPECT_EQ(b->tint(), b->pressedColor);
  frame();  // laid out again while held
  // Read from the laid-out widget rather than from the button, so this also covers the tint that
  // the layout carries.
  EXPECT_EQ(ui().layout().find(&b->object())->tint, b->pressedColor);
  release({150, 130});
  b->interactable = false;
  frame();
  EXPECT_EQ(ui().layout().find(&b->object())->tint, b->disabledColor);
}

TEST_F(UiTest, RemovingListenersRemovesThemAndKeepsTheSceneBindings) {
  const Rect r{100, 100, 200, 80};
  Button* b = button("B", r);
  auto* probe = engine.scene().createObject("Probe")->addComponent<UiProbe>();
  // The last field is false for Hit, which takes no argument. The slider test sets it to true for
  // Take, which then receives the new value.
  b->onClick.bindings.push_back({&probe->object(), "UiProbe", "Hit", {}, false});
  int first = 0, second = 0;
  Event::ListenerId id = b->onClick.addListener([&] { ++first; });
  b->onClick.addListener([&] { ++second; });
  auto click = [&] {
    press(centre(r));
    release(centre(r));
  };
  click();
  EXPECT_EQ((std::vector<int>{probe->hits, first, second}), (std::vector<int>{1, 1, 1}));
  // Only the listener with this id goes: first stays at 1 while second moves on to 2.
  b->onClick.removeListener(id);
  click();
  EXPECT_EQ((std::vector<int>{probe->hits, first, second}), (std::vector<int>{2, 1, 2}));
  // Clears what addListener added but not the bindings, so the probe still counts a third hit.
  b->onClick.removeAllListeners();
  click();
  EXPECT_EQ((std::vector<int>{probe->hits, first, second}), (std::vector<int>{3, 1, 2}));
}

TEST_F(UiTest, ASliderClampsAndReportsEachChangeOnce) {
  const Rect track{100, 300, 400, 40};
  Object* o = panel("Slider", track);  // its track is what the pointer hits
  auto* slider = o->addComponent<Slider>();
  Object* fill = widget("Fill", {0, 0, 0, 0}, o);
  auto* fillRect = fill->getComponent<RectTransform>();
  // widget() pins both anchors to the top-left corner. Stretching them with a zero sizeDelta lets
  // the fill's width follow its anchors alone.
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {1, 1};
  fillRect->sizeDelta = {0, 0};
  fillRect->anchoredPosition = {0, 0};
  slider->fillRect = fillRect;
  auto* probe = engine.scene().createObject("Probe")->addComponent<UiProbe>();
  slider->onValueChanged.bindings.push_back({&probe->object(), "UiProbe", "Take", {}, true});
  int notified = 0;
  slider->onValueChanged.addListener([&] { ++notified; });

  struct Step {
    float set;
    bool whole;
    float expected;
    int notifications;
  };
  // Notifications are a running total, and they count changes in the stored value, not calls. 5 is
  // clamped to 1 and notifies, while 7 is clamped to the same 1 and does not. With whole numbers
  // 0.4 rounds to the 0 already there, and 0.6 rounds to 1.
  const std::vector<Step> steps = {{0.5f, false, 0.5f, 1}, {0.5f, false, 0.5f, 1}, {5, false, 1, 2},
                                   {7, false, 1, 2},      {-2, false, 0, 3},      {0.4f, true, 0, 3},
                                   {0.6f, true, 1, 4}};
  for (const Step& s : steps) {
    slider->wholeNumbers = s.whole;
    slider->setValue(s.set);
    EXPECT_EQ(slider->value(), s.expected) << "set " << s.set;
    EXPECT_EQ(notified, s.notifications) << "set " << s.set;
  }
  EXPECT_EQ(probe->values, (std::vector<float>{0.5f, 1, 0, 1}));

  // The pointer sets it along the track, from the first pixel; the fill follows.
  slider->wholeNumbers = false;
  // Going from 1 back to 0 is itself a change, so the counter is cleared after this call.
  slider->setValue(0);
  notified = 0;
  // 300 pixels along the 400-pixel track gives 0.75.
  press({track.x + 300, track.y + 20});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(notified, 1);
  moveTo({track.x + 700, track.y + 20});
  EXPECT_EQ(slider->value(), 1);
  // Off the track both sideways and below, the drag still belongs to the slider. The value is
  // already 1, so no third notification comes.
  moveTo({track.x + 800, track.y + 60});
  EXPECT_EQ(notified, 2);
  release({track.x + 800, track.y + 60});
  EXPECT_FLOAT_EQ(fillRect->screenRect().w, 400);
  slider->setValue(0.25f);
  // setValue alone does not lay out the canvas; after a frame the fill is 0.25 of 400, or 100
  // pixels.
  frame();
  EXPECT_FLOAT_EQ(fillRect->screenRect().w, 100);
}

TEST_F(UiTest, APressOnAWidgetIsKeptFromTheWorld) {
  panel("Side", {0, 0, 400, 720});
  // Carries text but no image, and the pointer passes through it to the world.
  auto* label = widget("Score", {600, 0, 300, 100})->addComponent<UiText>();
  label->text = "100";
  struct Case {
    const char* what;
    Vec2 at;
    bool overUi;
  };
  const std::vector<Case> cases = {
      {"on a panel", {200, 300}, true}, {"on free screen", {800, 400}, false}, {"on a label", {700, 50}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    press(c.at);
    EXPECT_EQ(pointerOverUi(), c.overUi);
    EXPECT_EQ(uiConsumedPointer(), c.overUi);
    EXPECT_EQ(widgetsUnder(c.at).size(), c.overUi ? 1u : 0u);
    frame();
    EXPECT_EQ(uiConsumedPointer(), c.overUi) << "while held";
    release(c.at);
    // The release frame still counts as the UI's, so the world does not see a stray release. The
    // claim ends one frame later.
    EXPECT_EQ(uiConsumedPointer(), c.overUi) << "on release";
    frame();
    EXPECT_FALSE(uiConsumedPointer());
  }
  // A press that began on the world stays the world's when the pointer slides over a widget.
  press({800, 400});
  // The two questions differ: pointerOverUi follows where the pointer is now, uiConsumedPointer
  // follows who took the press.
  moveTo({200, 300});
  EXPECT_TRUE(pointerOverUi());
  EXPECT_FALSE(uiConsumedPointer());
  release({200, 300});
}

TEST_F(UiTest, PadsGetPressAndReleaseAndHoldVirtualButtons) {
  const Rect pad{100, 500, 120, 120};
  Object* o = panel("Gas", pad);
  auto* events = o->addComponent<PointerEvents>();
  o->addComponent<VirtualButton>()->buttonName = "Jump";
  int downs = 0, ups = 0;
  events->onPointerDown.addListener([&] { ++downs; });
  events->onPointerUp.addListener([&] { ++ups; });
  press(centre(pad));
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(in().buttonDown("Jump"));
  frame();
  // Down is true for the frame of the press only, while held lasts until the release.
  EXPECT_FALSE(in().buttonDown("Jump"));
  EXPECT_TRUE(in().buttonHeld("Jump"));
  release({900, 100});  // slid off: the press still ends on the pad
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(in().buttonUp("Jump"));

  // A second finger presses another pad while the first holds this one.
  Object* brake = panel("Brake", {300, 500, 120, 120});
  brake->addComponent<VirtualButton>()->buttonName = "Brake";
  press(centre(pad));
  // Finger 4 lands on the centre of Brake, 300 + 60 and 500 + 60, while the pointer keeps Jump
  // held.
  in().queue({InputChange::Kind::FingerDown, 4, {360, 560}});
  frame();
  EXPECT_TRUE(in().buttonHeld("Jump"));
  EXPECT_TRUE(in().buttonHeld("Brake"));
  // Hiding a pad while held lets its button go.
  brake->setActive(false);
  // No frame runs in between, so hiding the pad must let go at once.
  EXPECT_FALSE(in().buttonHeld("Brake"));
  in().queue({InputChange::Kind::FingerUp, 4, {360, 560}});
  frame();
  release(centre(pad));
  EXPECT_FALSE(in().buttonHeld("Jump"));
}

TEST_F(UiTest, TheInputFilesClickTapsTheCentreOfTheWidgetAtItsPath) {
  Object* menu = widget("Panel", {200, 100, 600, 500});
  Button* play = button("Play", {100, 100, 200, 80}, menu);
  int clicks = 0;
  play->onClick.addListener([&] { ++clicks; });
  // Runs two frames, after which the whole tap must have been handled.
  auto click = [&](const std::string& path) {
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.name = path;
    engine.inputEvent(e);
    frame();
    frame();
  };
  click("/Canvas/Panel/Play");
  EXPECT_EQ(clicks, 1);
  // Panel at (200, 100) plus Play at (100, 100) plus half of 200x80 gives (400, 240).
  EXPECT_EQ(in().pointerPosition(), Vec2(400, 240));

  {
    LogCapture log;
    click("/Canvas/Panel/Quit");
    EXPECT_TRUE(log.contains("click /Canvas/Panel/Quit: no such object")) << log.text();
  }
  {
    // The path still names an existing object here, so the message differs from the one for a
    // missing path.
    canvas->setEnabled(false);
    LogCapture log;
    click("/Canvas/Panel/Play");
    EXPECT_TRUE(log.contains("click /Canvas/Panel/Play: not on a shown canvas")) << log.text();
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rd::test
