// The slideshow: each picture in turn for two seconds of game time, in a loop.
#include <sstream>

#include "../interaction/play_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/ui_image.h"
#include "sandbox/shop/screen_saver.h"

namespace rd::test {
namespace {

using ScreenSaverTest = PlayTest;

TEST_F(ScreenSaverTest, ThreePicturesTakeTwoSecondsEachInALoopAndSlowMotionStretchesThem) {
  for (float timeScale : {1.0f, 0.5f}) {
    engine.time().timeScale = timeScale;
    Object* panel = make("Showcase", {0, 0, 0});
    auto* image = panel->addComponent<UiImage>();
    image->color = {0.5f, 0.6f, 0.7f, 1};
    auto* show = panel->addComponent<ScreenSaver>();
    show->ImagesShow = {Sprite::placeholder("one"), Sprite::placeholder("two"), Sprite::placeholder("three")};
    LogCapture log;
    frame();
    EXPECT_EQ(image->sprite->name(), "one");
    EXPECT_EQ(image->color.a, 0) << "each picture starts clear";
    EXPECT_NEAR(image->color.r, 0.5f, 1e-6) << "and keeps its own colour";
    frame();
    EXPECT_EQ(image->color.a, 1) << "then shows in full a moment later";
    // One turn is 2 s of game time: (2 / timeScale) s on the clock, plus the frame that swaps.
    const float turn = 2 / timeScale;
    std::vector<std::string> seen;
    for (float t = kStep; t < 5 * turn; t += kStep) {
      frame();
      if (seen.empty() || seen.back() != image->sprite->name()) seen.push_back(image->sprite->name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three", "one", "two"})) << timeScale;
    // Each finished turn logs where its progress ended: just past 1.
    std::istringstream lines(log.text());
    int turns = 0;
    for (std::string line; std::getline(lines, line); ++turns) {
      EXPECT_GE(std::stof(line), 1.0f) << line;
      EXPECT_LT(std::stof(line), 1.02f) << line;
    }
    EXPECT_EQ(turns, 4);
    engine.scene().destroy(panel);
    frame();
  }
}

TEST_F(ScreenSaverTest, EachTurnLastsTwoSecondsOfGameTime) {
  Object* panel = make("Showcase", {0, 0, 0});
  auto* image = panel->addComponent<UiImage>();
  auto* show = panel->addComponent<ScreenSaver>();
  show->ImagesShow = {Sprite::placeholder("one"), Sprite::placeholder("two")};
  frame();
  int frames = 1;
  while (image->sprite->name() == "one" && frames < 500) {
    frame();
    ++frames;
  }
  // About 100 frames of 0.02 s bring progress to 1 (rounding may ask for one more), and the next
  // frame swaps the picture.
  EXPECT_GE(frames, 101);
  EXPECT_LE(frames, 103);
  EXPECT_EQ(show->f, 0) << "after the last picture comes the first";
}

TEST_F(ScreenSaverTest, AnEmptySlideshowSaysSoOnce) {
  Object* panel = make("Showcase", {0, 0, 0});
  panel->addComponent<UiImage>();
  panel->addComponent<ScreenSaver>();
  LogCapture log;
  run(0.1f);
  EXPECT_EQ(log.text(), "ScreenSaver on /Showcase needs an image and pictures to show\n");
}

}  // namespace
}  // namespace rd::test
