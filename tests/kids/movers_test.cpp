// What moves in a kids level: the triangle star, the fruit that flies to the monkey, and where a
// tap opens the game choice.
#include "kids/fruit_to_monkey.h"
#include "kids/ice_controller.h"
#include "kids/game_controller_santa.h"
#include "kids/monkey.h"
#include "kids/star_mover.h"
#include "kids_fixture.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"

namespace rd::test {
namespace {

using MoversTest = KidsTest;

TEST_F(MoversTest, ATriangleStarVisitsItsCornersFromCornerOne) {
  auto& star = add<kids::StarMover>("Star");
  star.direction = "triangle";
  star.speed = 4;
  star.listPosition = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  star.object().setPosition({5, 5, 0});  // away from every corner
  std::vector<int> reached;
  // The frame limit of 600, or 10 s, ends the loop if the star gets stuck; the list then comes out
  // short and the comparison fails. A fourth change is awaited to see the index wrap from 2 to 0
  // and go on.
  for (int frame = 0; frame < 600 && reached.size() < 4; ++frame) {
    int before = star.pos;
    engine.frame(kFrame);
    if (star.pos != before) reached.push_back(star.pos);
  }
  EXPECT_EQ(reached, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(MoversTest, TheFruitFinishesTheLevelOnArrivalUnlessItIsAlreadyFinished) {
  for (bool finishedBefore : {false, true}) {
    engine.scene().unloadAll();
    // The flag is static and outlives the scene, so each case sets it itself, after the objects of
    // the case before are unloaded. The trip takes 1 s, and the 1.5 s run leaves time for what
    // follows the arrival.
    kids::GameControllerSanta::isFinish = finishedBefore;
    add<kids::Monkey>("Monkey").object().setPosition({1, 0, 0});
    auto& fruit = add<kids::FruitToMonkey>("Banana");
    fruit.object().setPosition({1, 2, 0});
    run(1.5f);  // 2 units at 2 units a second
    Object* banana = engine.scene().find("Banana");
    if (finishedBefore) {
      ASSERT_NE(banana, nullptr);
      EXPECT_EQ(banana->position(), Vec3(1, 0, 0));  // it waits at the monkey
    } else {
      EXPECT_EQ(banana, nullptr);
      EXPECT_TRUE(kids::GameControllerSanta::isFinish);
    }
  }
}

TEST_F(MoversTest, APalmOnTheScreenBreaksNoIce) {
  engine.addModule(std::make_unique<InputModule>());
  auto& ice = add<kids::IceController>("Ice");
  // Three fingers come first because two break the ice, which would leave nothing to test the palm
  // on. The fingers are lifted after each round so that the next count starts from none.
  for (int fingers : {3, 2}) {
    for (int f = 0; f < fingers; ++f) input().queue(InputChange(InputChange::Kind::FingerDown, f, {100.0f + 40 * f, 300}));
    run(5 * kFrame);  // a change a frame on a shared channel
    ASSERT_EQ(input().touchCount(), fingers);
    ice.onPointerDown(PointerEvent{});
    EXPECT_EQ(ice.object().destroying(), fingers < 3) << fingers << " fingers";
    for (int f = 0; f < fingers; ++f) input().queue(InputChange(InputChange::Kind::FingerUp, f, {100.0f + 40 * f, 300}));
    run(5 * kFrame);
  }
}

// The area is a square around the origin, edges included, not a circle: the corner (1.8, -1.8) is
// about 2.5 away and counts, while (1.9, 0) is nearer and does not.
TEST(KidsMonkey, ATapOpensTheGameChoiceOnlyOnTheMonkey) {
  struct Case {
    Vec3 at;
    bool touched;
  } cases[] = {{{1.8f, -1.8f, 0}, true}, {{0, 0, 0}, true},   {{1.9f, 0, 0}, false},
               {{0, -1.9f, 0}, false},   {{-1.8f, 1.8f, 0}, true}, {{-2, 2, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(kids::Monkey::MonkeyTouched(c.at), c.touched) << c.at.x << ", " << c.at.y;
}

}  // namespace
}  // namespace rd::test
