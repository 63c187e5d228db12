/*
 * Drives an animator by hand with `advance`, or through engine frames, and checks the pose, state
 * and event calls that result. Most clips slide an object from x 0 to 2, so its x position tells
 * how far the clip has played. Events reach a counting behaviour on the same object through method
 * names registered in the global registry, which must happen before a scene uses them. The last
 * test takes the whole path from scene text to sprite, colour, rotation and event argument.
 */
#include "platform/render/animator.h"

#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

using test::RenderScene;

// Counts the animation events it receives.
class EventCounter : public Behaviour {
public:
  // Clip events name their method as a string, so only methods listed here can be reached. `Hit`
  // takes nothing, while `Add` receives the event's argument.
  static void describe(TypeBuilder<EventCounter>& t) {
    t.method("Hit", &EventCounter::Hit);
    t.method("Add", &EventCounter::Add);
  }
  void Hit() { ++hits; }
  void Add(int n) { total += n; }
  int hits = 0;
  int total = 0;
};

// A clip that moves its object from x 0 to x 2 over `length` seconds.
AnimationClip slide(float length, bool loop, std::vector<float> eventTimes = {}) {
  AnimationClip clip;
  clip.length = length;
  clip.loop = loop;
  AnimationTrack track;
  track.property = TrackProperty::Position;
  track.times = {0, length};
  // Each key holds four numbers, of which only x changes here. At length 1, time 0.5 lies halfway
  // between the keys and gives x = 1.
  track.values = {{0, 0, 0, 0}, {2, 0, 0, 0}};
  clip.tracks.push_back(track);
  for (float t : eventTimes) clip.events.push_back({t, "Hit", {}});
  return clip;
}

// Empty strings switch a condition off. An empty `from`, as in the "StarDisappear" transition,
// lets it be taken without naming the playing state.
AnimatorTransition transition(std::string from, std::string to, std::string trigger, std::string integer = "",
                              int equals = 0, bool exitTime = false) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.trigger = std::move(trigger);
  t.integer = std::move(integer);
  t.equals = equals;
  t.exitTime = exitTime;
  return t;
}

struct AnimatorScene : RenderScene {
  AnimatorScene() {
    // The type is registered before the component is added. Table tests build a scene per row, so
    // the same name is registered again each time.
    Registry::global().add<EventCounter>("AnimatorTestCounter");
    object = engine.scene().createObject("Dancer");
    counter = object->addComponent<EventCounter>();
  }
  // The first state in the list is the one that starts playing.
  Animator* add(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions = {}) {
    auto* a = object->addComponent<Animator>();
    a->states = std::move(states);
    a->transitions = std::move(transitions);
    a->onEnable();  // the states were set after the component went live
    return a;
  }
  Object* object;
  EventCounter* counter;
};

TEST(Animator, PlaysStatesByNameAndInterpolatesKeys) {
  AnimatorScene scene;
  Animator* animator = scene.add({{"idle", slide(1, false)}, {"walk", slide(2, true)}});
  EXPECT_EQ(animator->currentState(), "idle");
  animator->advance(0.5f);
  EXPECT_NEAR(scene.object->localPosition().x, 1, 1e-4);
  // Far past the end of a one-second clip that does not loop, the pose stays on the last key and
  // the normalized time stops at 1.
  animator->advance(5);
  EXPECT_NEAR(scene.object->localPosition().x, 2, 1e-4);
  EXPECT_NEAR(animator->normalizedTime(), 1, 1e-4);

  animator->play("walk");
  EXPECT_NEAR(scene.object->localPosition().x, 0, 1e-4);  // the new state's first pose at once
  // The walk clip covers 2 units in 2 s, so three half-second steps reach x = 1.5. Had each `play`
  // restarted it, x would be 0.5.
  for (int i = 0; i < 3; ++i) {
    animator->play("walk");  // asking for the playing state again does not restart it
    animator->advance(0.5f);
  }
  EXPECT_NEAR(scene.object->localPosition().x, 1.5f, 1e-4);
  // Giving a start time does restart the playing state, unlike the calls without one above.
  animator->play("walk", 0);
  EXPECT_NEAR(animator->stateTime(), 0, 1e-6);

  LogCapture log;
  animator->play("fly");
  animator->play("fly");
  EXPECT_EQ(animator->currentState(), "walk");
  // Each message ends in a newline, so counting them shows that the missing state was reported
  // once for two requests, and the playing state was left alone.
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
  EXPECT_TRUE(log.contains("no state 'fly'"));
}

TEST(Animator, EventsFireOncePerPass) {
  struct Case {
    const char* name;
    bool loop;
    std::vector<float> events;
    float step;
    int steps;
    int hits;
  };
  // With a clip of 1 s, 31 steps of 0.1 s cover three full passes of two events, giving 6; the
  // extra step keeps rounding from missing the event at 3.0. Eleven steps of 0.25 s reach 2.75 s
  // and pass the starts at 0, 1 and 2. One step of 2.6 s crosses 0.5, 1, 1.5, 2 and 2.5, giving 5.
  const Case cases[] = {
      {"looping, small steps", true, {0.5f, 1.0f}, 0.1f, 31, 6},
      {"looping, an event at the start of each pass", true, {0}, 0.25f, 11, 3},
      {"looping, one long step covers passes", true, {0.5f, 1.0f}, 2.6f, 1, 5},
      {"one-shot, last frame, held for long", false, {1.0f}, 0.1f, 50, 1},
      {"one-shot, one step past its end", false, {0.2f, 1.0f}, 3.0f, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene per row starts the hit count at zero.
    AnimatorScene scene;
    Animator* animator = scene.add({{"fx", slide(1, c.loop, c.events)}});
    for (int i = 0; i < c.steps; ++i) animator->advance(c.step);
    EXPECT_EQ(scene.counter->hits, c.hits);
  }
}

TEST(Animator, SpeedScalesTheClip) {
  struct Case {
    float animatorSpeed, stateSpeed, seconds, x;
  };
  // The two speeds multiply, and x is 2 * seconds * both speeds: the third row gives 2 * 0.25 * 2
  // * 0.5 = 0.5. An animator speed of 0 holds the first pose.
  const Case cases[] = {{1, 1, 0.25f, 0.5f}, {2, 1, 0.25f, 1.0f}, {2, 0.5f, 0.25f, 0.5f}, {0, 1, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.animatorSpeed << " x " << c.stateSpeed);
    AnimatorScene scene;
    AnimatorState state{"idle", slide(1, false), c.stateSpeed};
    Animator* animator = scene.add({state});
    animator->speed = c.animatorSpeed;
    animator->advance(c.seconds);
    EXPECT_NEAR(scene.object->localPosition().x, c.x, 1e-4);
  }
}

TEST(Animator, TransitionsFollowIntegersClipEndsAndTriggers) {
  AnimatorScene scene;
  Animator* animator = scene.add({{"idle", slide(1, true)}, {"Eat", slide(0.5f, false)}, {"Gone", slide(1, false)}},
                                 {transition("idle", "Eat", "", "state", 1), transition("Eat", "idle", "", "", 0, true),
                                  transition("", "Gone", "StarDisappear")});
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentState(), "idle");
  animator->setInteger("state", 1);
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentState(), "Eat");
  // Cleared while Eat plays, so that the return to idle does not meet the condition for Eat again.
  animator->setInteger("state", 0);
  animator->advance(0.3f);
  EXPECT_EQ(animator->currentState(), "Eat");
  // Together with the step before, 0.6 s have passed in a clip of 0.5 s, so the exit-time
  // transition is now due.
  animator->advance(0.3f);
  EXPECT_EQ(animator->currentState(), "idle");
  animator->setTrigger("StarDisappear");
  animator->advance(0.1f);
  EXPECT_EQ(animator->currentState(), "Gone");
  animator->advance(0.2f);  // the trigger was used up: Gone plays on instead of restarting
  // Exactly 0.2 of a one-second clip: the 0.1 s step that entered Gone adds nothing to its time.
  EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4);
}

TEST(Animator, ScenesAuthorClipsAndEventsCallMethodsWithTheirArgument) {
  RenderScene scene;
  Registry::global().add<EventCounter>("AnimatorTestCounter");
  auto built = scene.engine.data().buildSceneText(R"({"objects": [{"name": "Star", "components": [
      {"type": "AnimatorTestCounter"},
      {"type": "SpriteRenderer", "sprite": "halves.svg"},
      {"type": "Animator", "speed": 2, "states": [{"name": "spin", "clip": {"length": 1, "loop": true,
        "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 90]]},
                   {"property": "color", "keys": [[0, "#FFFFFF"], [1, [1, 0, 0, 0]]]},
                   {"property": "sprite", "keys": [[0, "halves.svg"], [0.5, "disc.svg"]]}],
        "events": [{"time": 0.5, "method": "Add", "arg": 3}]}}]}]}]})",
                                                  "scenes/animated.json");
  scene.engine.scene().attachAll(built.roots);
  for (int i = 0; i < 16; ++i) scene.engine.frame(1.0f / 60);  // 0.53 s into the clip at speed 2
  Object* star = scene.engine.scene().find("Star");
  // The clip time is 16 / 60 * 2 = 0.533 s. Rotation is 90 * 0.533 = 48 degrees and alpha is 1 -
  // 0.533 = 0.467. Sprites cannot be blended, so the key at 0.5 has simply taken over, and the
  // event at 0.5 has added its 3 once.
  EXPECT_NEAR(star->rotationZ(), 48, 0.5f);
  auto* sprite = star->getComponent<SpriteRenderer>();
  EXPECT_NEAR(sprite->color.a, 0.467f, 0.01f);
  EXPECT_EQ(sprite->sprite->name(), "disc.svg");
  EXPECT_EQ(star->getComponent<EventCounter>()->total, 3);
}

}  // namespace
}  // namespace rd
