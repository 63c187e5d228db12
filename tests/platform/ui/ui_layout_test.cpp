// Layout: anchors and pivots, canvas scaling in both orientations, grids in scroll views.
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/upright_layout.h"
#include "ui_fixture.h"

namespace rd::test {
namespace {

void expectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

TEST_F(UiTest, AnchorsPivotAndSizePlaceAWidgetInItsParent) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    float scale;
    Rect expected;  // screen pixels from the top-left
  };
  const std::vector<Case> cases = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 1, {590, 335, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, 1, {20, 10, 1240, 700}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, 1, {1170, 10, 100, 100}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 20}, {0, 60}, 1, {0, 640, 1280, 60}},
      {"scaled about its pivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 2, {540, 310, 200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* o = engine.scene().createObject("W", &canvas->object());
    auto* r = o->addComponent<RectTransform>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.sizeDelta;
    o->setLocalScale({c.scale, c.scale, 1});
    frame();
    expectRect(r->screenRect(), c.expected);
    engine.scene().destroyImmediate(o);
  }
  // A child counts from its parent's rectangle, in canvas units.
  Object* parent = widget("Parent", {100, 100, 400, 200});
  Object* child = widget("Child", {10, 20, 30, 40}, parent);
  frame();
  expectRect(child->getComponent<RectTransform>()->screenRect(), {110, 120, 30, 40});
}

TEST_F(UiTest, TurningTheScreenLaysTheCanvasOutAgain) {
  canvas->matchWidthOrHeight = 1;  // keeps the height: 720 units tall
  Object* full = engine.scene().createObject("Full", &canvas->object());
  auto* fullRect = full->addComponent<RectTransform>();
  fullRect->anchorMin = {0, 0};
  fullRect->anchorMax = {1, 1};
  fullRect->sizeDelta = {0, 0};
  auto* box = engine.scene().createObject("Box", &canvas->object())->addComponent<RectTransform>();
  frame();
  expectRect(fullRect->screenRect(), {0, 0, 1280, 720});
  expectRect(box->screenRect(), {590, 310, 100, 100});

  setScreenOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(screenSize(), glm::ivec2(720, 1280));
  frame();
  const float s = 1280.0f / 720;
  expectRect(fullRect->screenRect(), {0, 0, 720, 1280});
  expectRect(box->screenRect(), {360 - 50 * s, 640 - 50 * s, 100 * s, 100 * s});

  // A scene may ask for its orientation; a bad request changes nothing and says so once.
  ui().sceneLoaded(engine, nlohmann::json::parse(R"({"screen": {"orientation": "Landscape"}})"));
  EXPECT_EQ(screenSize(), glm::ivec2(1280, 720));
  LogCapture log;
  ui().sceneLoaded(engine, nlohmann::json::parse(R"({"screen": {"orientation": "Sideways"}})"));
  EXPECT_TRUE(log.contains("screen.orientation must be \"Portrait\" or \"Landscape\"")) << log.text();
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Landscape);
}

// An expanding canvas keeps the whole reference on screen at every shape: the 1280x720 layout's
// corners stay on screen and it is never cut, whatever the screen's shape.
TEST_F(UiTest, AnExpandingCanvasFitsTheWholeReferenceOnAnyScreen) {
  struct Case {
    glm::ivec2 screen;
    float scale;  // pixels per canvas unit
  };
  canvas->expand = true;
  for (const Case& c : std::vector<Case>{{{1280, 720}, 1.0f},
                                         {{1440, 720}, 1.0f},      // 18:9: wider, the height rules
                                         {{1024, 768}, 0.8f},      // 4:3: the width rules
                                         {{1080, 1920}, 1080.0f / 1280}}) {
    SCOPED_TRACE(c.screen.x);
    const float scale = canvas->scaleFor(c.screen);
    EXPECT_NEAR(scale, c.scale, 1e-4f);
    EXPECT_LE(1280 * scale, c.screen.x + 0.01f);
    EXPECT_LE(720 * scale, c.screen.y + 0.01f);
  }
  canvas->matchWidthOrHeight = 1;
  EXPECT_NEAR(canvas->scaleFor({1080, 1920}), 1080.0f / 1280, 1e-4f) << "the blend is not used";
}

// A widget with a second place for upright screens takes it while the screen is upright, keeps
// what that place leaves out, and gets its own place back when the screen turns back.
TEST_F(UiTest, AnUprightPlaceHoldsOnlyWhileTheScreenIsUpright) {
  Object* card = widget("Card", {100, 100, 200, 50});
  auto* rect = card->getComponent<RectTransform>();
  auto* upright = card->addComponent<UprightLayout>();
  upright->anchoredPosition = {40, -300};
  upright->scale = 2;  // sizeDelta left out: kept
  // A page of cards: fewer, bigger cells upright.
  Object* page = widget("Page", {0, 0, 1280, 0});
  auto* grid = page->addComponent<GridLayout>();
  grid->columns = 7;
  grid->cellSize = {100, 100};
  auto* uprightPage = page->addComponent<UprightLayout>();
  uprightPage->columns = 5;
  uprightPage->cellSize = {150, 150};
  frame();
  expectRect(rect->screenRect(), {100, 100, 200, 50});
  setScreenOrientation(ScreenOrientation::Portrait);
  frame();
  frame();  // moved after the frame's updates: the next layout shows it (a drawn frame lays out again)
  expectRect(rect->screenRect(), {40, 300, 400, 100});
  EXPECT_EQ(rect->sizeDelta, Vec2(200, 50));
  EXPECT_EQ(grid->columns, 5);
  EXPECT_EQ(grid->cellSize, Vec2(150, 150));
  setScreenOrientation(ScreenOrientation::Landscape);
  frame();
  frame();
  expectRect(rect->screenRect(), {100, 100, 200, 50});
  EXPECT_EQ(card->localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(grid->columns, 7);
  EXPECT_EQ(grid->cellSize, Vec2(100, 100));
}

// A scroll view at (100, 100) showing 340x200 pixels of a page of seven buttons in a grid of
// three columns of 100-pixel cells 10 apart (320 pixels wide and tall).
class ScrollTest : public UiTest {
protected:
  ScrollTest() {
    Object* view = panel("Scroll", kView);  // its background catches the pointer between items
    view->addComponent<RectMask>();
    scroll = view->addComponent<ScrollView>();
    page = makePage("Page", 7);
    scroll->content = page;
  }
  RectTransform* makePage(const std::string& name, int items) {
    Object* o = widget(name, {0, 0, 340, 0}, &scroll->object());
    auto* grid = o->addComponent<GridLayout>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->columns = 3;
    for (int i = 0; i < items; ++i) {
      Button* b = button(name + " item " + std::to_string(i), {0, 0, 1, 1}, o);
      b->onClick.addListener([this] { ++clicks; });
    }
    return o->getComponent<RectTransform>();
  }
  const Rect& itemRect(int i) { return page->object().child(i)->getComponent<RectTransform>()->screenRect(); }

  static constexpr Rect kView{100, 100, 340, 200};
  ScrollView* scroll = nullptr;
  RectTransform* page = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, TheGridPlacesItemsAndSizesItsPage) {
  frame();
  expectRect(page->screenRect(), {100, 100, 320, 320});
  expectRect(itemRect(0), {100, 100, 100, 100});
  expectRect(itemRect(4), {210, 210, 100, 100});
  expectRect(itemRect(6), {100, 320, 100, 100});
}

TEST_F(ScrollTest, DraggingScrollsWithinBoundsAndIsNoClick) {
  frame();
  press(centre(itemRect(1)));
  moveTo({260, 50});
  moveTo({260, -300});  // far past the end: the page's bottom stops at the view's bottom
  release({260, -300});
  EXPECT_EQ(clicks, 0);
  frame();
  EXPECT_NEAR(page->screenRect().y, kView.y + kView.h - 320, 0.01f);

  // Items scrolled out of the view are clipped from the pointer too.
  press({150, 90});
  EXPECT_FALSE(pointerOverUi());
  release({150, 90});

  // The wheel scrolls the view under the pointer, 30 units a notch, and stops at the top.
  moveTo(centre(kView));
  in().queue({InputChange::Kind::Wheel, 0, {0, 1}});
  frame();
  frame();
  EXPECT_NEAR(page->screenRect().y, kView.y + kView.h - 320 + 30, 0.01f);
  in().queue({InputChange::Kind::Wheel, 0, {0, 10}});
  frame();
  frame();
  EXPECT_NEAR(page->screenRect().y, kView.y, 0.01f);

  // A tap still clicks.
  press(centre(itemRect(0)));
  release(centre(itemRect(0)));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ASwappedInPageShowsFromTheTop) {
  RectTransform* other = makePage("Other", 2);
  other->anchoredPosition = {0, -500};
  page->object().setActive(false);
  scroll->content = other;
  frame();
  EXPECT_NEAR(other->screenRect().y, kView.y, 0.01f);
  EXPECT_NEAR(other->screenRect().h, 100, 0.01f);
}

}  // namespace
}  // namespace rd::test
