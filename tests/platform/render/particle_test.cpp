/*
 * Runs particle effects through engine frames or direct `simulate` calls and checks how many
 * particles are alive, whether the effect still emits or plays, and where particles are drawn.
 * Lifetimes are chosen per test: random ones expose the seed, long ones turn the live count into a
 * count of everything emitted, and fixed ones put death at a known time.
 */
#include "platform/render/particle_system.h"

#include "platform/core/random.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

using test::RenderScene;

// Live particle counts frame by frame for an effect with random lifetimes.
std::vector<int> counts(std::uint64_t seed) {
  // Seeding comes before the effect exists, so that each call draws its random numbers from the
  // same starting point.
  Random::seed(seed);
  RenderScene scene;
  auto* fx = scene.engine.scene().createObject("Smoke")->addComponent<ParticleSystem>();
  fx->rateOverTime = 40;
  fx->startLifetime = {0.1f, 0.6f};
  fx->bursts = {{0, 5}, {0.5f, 20}};
  fx->duration = 1;
  std::vector<int> out;
  for (int i = 0; i < 90; ++i) {
    scene.engine.frame(1.0f / 60);
    out.push_back(fx->particleCount());
  }
  return out;
}

TEST(ParticleSystem, EqualSeedsGiveEqualCounts) {
  std::vector<int> first = counts(7);
  EXPECT_EQ(counts(7), first);
  EXPECT_NE(counts(8), first);
}

TEST(ParticleSystem, EmitsBurstsAndRateForOneCycleThenStops) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    int maxParticles;
    int emitted;  // all live: lifetimes outlast the cycle
  };
  // Over the one-second cycle, "both" gives 10 from the rate plus a burst of 5. In "capped", 50
  // start at once and the rate would add 100 more, but the count stops at 60.
  const Case cases[] = {
      {"rate only", 30, {}, 1000, 30},
      {"bursts only", 0, {{0, 12}, {0.75f, 8}}, 1000, 20},
      {"both", 10, {{0.25f, 5}}, 1000, 15},
      {"capped", 100, {{0, 50}}, 60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene scene;
    auto* fx = scene.engine.scene().createObject("Burst")->addComponent<ParticleSystem>();
    fx->looping = false;
    fx->duration = 1;
    fx->rateOverTime = c.rate;
    fx->bursts = c.bursts;
    fx->maxParticles = c.maxParticles;
    fx->startLifetime = {10, 10};
    // 80 frames last 1.33 s, past the end of the cycle. Emission is over, yet the effect counts as
    // playing while its ten-second particles live.
    for (int i = 0; i < 80; ++i) scene.engine.frame(1.0f / 60);
    EXPECT_EQ(fx->particleCount(), c.emitted);
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying());
  }
}

TEST(ParticleSystem, ParticlesFallAndDieAndFollowTheSimulationSpace) {
  RenderScene scene;
  Object* emitter = scene.engine.scene().createObject("Emitter");
  auto* fx = emitter->addComponent<ParticleSystem>();
  // Stopped so that it emits nothing by itself, which leaves the one particle from `emit` as the
  // whole count.
  fx->stop();
  fx->startSpeed = {0, 0};
  fx->startLifetime = {1, 1};
  fx->gravityModifier = 1;
  fx->emit(1);
  fx->simulate(0.5f);
  EXPECT_EQ(fx->particleCount(), 1);
  // The particle's age is now 0.5 + 0.6 = 1.1 s, beyond its lifetime of 1. Stopped and empty, the
  // effect no longer plays.
  fx->simulate(0.6f);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->isPlaying());

  // Drawn where they are: local particles move with their emitter, world ones stay.
  fx->gravityModifier = 0;
  fx->startSize = {1, 1};
  fx->startColor = test::kRed;
  fx->startLifetime = {100, 100};
  for (bool world : {false, true}) {
    SCOPED_TRACE(world);
    // The particle from the previous round would live for 100 s and still be drawn, so it is
    // removed first.
    fx->clear();
    fx->worldSpace = world;
    emitter->setLocalPosition({0, 0, 0});
    // The particle must be born at the origin before the emitter moves. With no speed or gravity,
    // only the simulation space decides whether it appears at pixel 100 or 150.
    fx->emit(1);
    emitter->setLocalPosition({1, 0, 0});  // 50 px to the right
    Image frame = scene.frame();
    EXPECT_EQ(test::near(frame, 100, 100, test::kRed), world);
    EXPECT_EQ(test::near(frame, 150, 100, test::kRed), !world);
  }
}

}  // namespace
}  // namespace rd
