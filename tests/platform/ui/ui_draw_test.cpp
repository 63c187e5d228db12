// Canvases drawn over the world through the renderer: panels, fills, masks, labels, orientation.
#include "../render/render_test_util.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace rd::test {
namespace {

// A 200x120 headless screen showing an empty grey world, with a canvas of the same reference size.
class UiDrawTest : public ::testing::Test {
protected:
  UiDrawTest() {
    registerUiTestTypes();
    scene.engine.addModule(std::make_unique<UiModule>());
    canvas = scene.engine.scene().createObject("Canvas")->addComponent<Canvas>();
    canvas->referenceResolution = {200, 120};
  }
  // An image at `r`, pixels from the top-left of `parent` (the canvas when null).
  UiImage* image(Rect r, const Color& color, Object* parent = nullptr) {
    Object* o = scene.engine.scene().createObject("Image", parent ? parent : &canvas->object());
    auto* rect = o->addComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {r.x, -r.y};
    rect->sizeDelta = {r.w, r.h};
    auto* i = o->addComponent<UiImage>();
    i->color = color;
    return i;
  }

  RenderScene scene{200, 120};
  Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, PanelsFillsAndMasksAreDrawnOverTheWorld) {
  // The world is the camera's grey, cleared before the canvas draws.
  image({10, 10, 40, 40}, kBlue);
  image({60, 10, 40, 40}, kGreen)->fillMethod = FillMethod::Radial360;
  canvas->object().getComponentsInChildren<UiImage>().back()->setFillAmount(0.5f);
  UiImage* window = image({120, 10, 40, 40}, {0, 0, 0, 0});
  window->object().addComponent<RectMask>();
  image({-20, -20, 200, 200}, kBlue, &window->object());

  Image shot = scene.frame();
  EXPECT_TRUE(near(shot, 30, 30, kBlue));
  EXPECT_TRUE(near(shot, 5, 5, kGrey));
  EXPECT_TRUE(near(shot, 90, 30, kGreen)) << "right half of the radial fill";
  EXPECT_TRUE(near(shot, 70, 30, kGrey)) << "left half stays empty";
  EXPECT_TRUE(near(shot, 140, 30, kBlue)) << "inside the mask";
  EXPECT_TRUE(near(shot, 140, 70, kGrey)) << "clipped below the mask";
  EXPECT_TRUE(near(shot, 170, 30, kGrey)) << "clipped right of the mask";

  canvas->setEnabled(false);
  EXPECT_TRUE(near(scene.frame(), 30, 30, kGrey)) << "a canvas switched off draws nothing";
}

TEST_F(UiDrawTest, ALabelDrawsItsTextInItsRectangle) {
  Object* o = scene.engine.scene().createObject("Label", &canvas->object());
  o->addComponent<RectTransform>()->sizeDelta = {200, 120};
  auto* label = o->addComponent<UiText>();
  label->text = "1500$";
  label->fontSize = 40;
  label->color = kBlue;
  Image shot = scene.frame();
  int blue = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) blue += near(shot, x, y, kBlue, 40);
  EXPECT_GT(blue, 100);
  EXPECT_FALSE(near(shot, 5, 5, kBlue, 40)) << "centred, not in the corner";
}

TEST_F(UiDrawTest, ALineTooWideForItsLabelShrinksInsideTheRectangleInsteadOfWrapping) {
  // The label is 140x40 in the middle of the screen: x 30..170, y 40..80.
  Object* o = scene.engine.scene().createObject("Label", &canvas->object());
  o->addComponent<RectTransform>()->sizeDelta = {140, 40};
  auto* label = o->addComponent<UiText>();
  label->fontSize = 32;
  label->color = kBlue;
  for (const char* text : {"123456$", "Giant Soldier"}) {
    label->text = text;
    Image shot = scene.frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        if (!near(shot, x, y, kBlue, 40)) continue;
        (x >= 28 && x < 172 && y >= 38 && y < 82 ? inside : outside) += 1;
      }
    EXPECT_GT(inside, 60) << text;
    EXPECT_EQ(outside, 0) << text;
  }
}

TEST(UiDrawLarge, AScreenWideSpriteImageShowsItsPicture) {
  // Two triangles this size over a 1600-texel texture are more than SDL's software texture
  // mapping can take in one piece: they read outside the texture and crashed.
  registerUiTestTypes();
  RenderScene scene{1280, 720};
  scene.engine.addModule(std::make_unique<UiModule>());
  auto* canvas = scene.engine.scene().createObject("Canvas")->addComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  Object* o = scene.engine.scene().createObject("Panel", &canvas->object());
  o->addComponent<RectTransform>()->sizeDelta = {1100, 620};  // centred: x 90..1190, y 50..670
  auto* panel = o->addComponent<UiImage>();
  panel->sprite = Sprite::load(renderData("halves.svg"));  // left half red, right half blue

  Image shot = scene.frame();
  struct Probe {
    int x, y;
    Color expected;
  };
  for (const Probe& p : {Probe{100, 60, kRed}, Probe{630, 360, kRed}, Probe{100, 660, kRed}, Probe{650, 360, kBlue},
                         Probe{1180, 60, kBlue}, Probe{1180, 660, kBlue}, Probe{40, 360, kGrey},
                         Probe{640, 20, kGrey}, Probe{1240, 700, kGrey}})
    EXPECT_TRUE(near(shot, p.x, p.y, p.expected)) << "at " << p.x << "," << p.y;
}

TEST_F(UiDrawTest, AHeadlessScreenTurnsUprightAndTheScreenshotFollows) {
  EXPECT_EQ(scene.frame().width, 200);
  setScreenOrientation(ScreenOrientation::Portrait);
  Image shot = scene.frame();
  EXPECT_EQ(shot.width, 120);
  EXPECT_EQ(shot.height, 200);
}

}  // namespace
}  // namespace rd::test
