// A pile of ragdolls dropped into a walled box: step times of our physics layer against the same
// world built directly on Box2D, with continuous collision off and on.
//   physics_bench [steps]    (default 600 steps of 0.02 s)
// "layer's own cost" is the time of a frame outside Box2D's step (syncing bodies and objects,
// filtering, contact bookkeeping, the engine's frame) over the time inside it, both medians.
// The two worlds diverge as the piles settle differently, so the raw ratio is noisier.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/register.h"
#include "platform/physics/rigid_body.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kDegToRad = 0.017453292519943295f;

// One ragdoll of 11 parts, standing with its hips near the origin. Units are metres.
struct Part {
  float x, y;
  float halfW, halfH;  // halfH 0: a circle of radius halfW
};
const Part kParts[11] = {
    {0.0f, 0.55f, 0.15f, 0.18f},     // 0 chest
    {0.0f, 0.88f, 0.13f, 0.0f},      // 1 head
    {0.0f, 0.22f, 0.14f, 0.15f},     // 2 stomach
    {-0.22f, 0.52f, 0.05f, 0.15f},   // 3 upper arm left
    {-0.22f, 0.22f, 0.045f, 0.14f},  // 4 forearm left
    {0.22f, 0.52f, 0.05f, 0.15f},    // 5 upper arm right
    {0.22f, 0.22f, 0.045f, 0.14f},   // 6 forearm right
    {-0.08f, -0.13f, 0.06f, 0.19f},  // 7 thigh left
    {-0.08f, -0.52f, 0.055f, 0.19f}, // 8 shin left
    {0.08f, -0.13f, 0.06f, 0.19f},   // 9 thigh right
    {0.08f, -0.52f, 0.055f, 0.19f},  // 10 shin right
};
struct Hinge {
  int a, b;
  float x, y;
  float lowerDeg, upperDeg;
};
const Hinge kHinges[10] = {
    {0, 1, 0.0f, 0.74f, -40, 40},   {0, 2, 0.0f, 0.37f, -30, 30},    {0, 3, -0.22f, 0.67f, -150, 60},
    {3, 4, -0.22f, 0.37f, -130, 0}, {0, 5, 0.22f, 0.67f, -60, 150},  {5, 6, 0.22f, 0.37f, 0, 130},
    {2, 7, -0.08f, 0.06f, -90, 45}, {7, 8, -0.08f, -0.33f, 0, 140},  {2, 9, 0.08f, 0.06f, -90, 45},
    {9, 10, 0.08f, -0.33f, 0, 140},
};

// Ragdolls stand in rows of ten, three metres apart, stacked upwards: they fall and pile.
b2Vec2 ragdollOrigin(int i) { return b2Vec2(-13.5f + 3.0f * float(i % 10), 2.0f + 2.2f * float(i / 10)); }
constexpr float kBoxHalfWidth = 16.0f;
constexpr float kBoxHeight = 60.0f;
struct WallBox {
  float x, y, halfW, halfH;
};
const WallBox kWalls[3] = {{0, -1.0f, kBoxHalfWidth + 1.0f, 1.0f},
                            {-kBoxHalfWidth - 1.0f, kBoxHeight * 0.5f, 1.0f, kBoxHeight * 0.5f},
                            {kBoxHalfWidth + 1.0f, kBoxHeight * 0.5f, 1.0f, kBoxHeight * 0.5f}};

struct Stats {
  double median = 0, p99 = 0;
};
Stats summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))]};
}

template <class StepFn>
Stats timeSteps(int steps, StepFn step) {
  std::vector<double> ms;
  ms.reserve(size_t(steps));
  for (int i = 0; i < steps; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  return summarise(std::move(ms));
}

// --- raw Box2D -------------------------------------------------------------------------------

// Built in the same order as our layer builds it (an anchor body, then one static body per
// wall, boxes given by their corners), so that both worlds start alike.
void addRawWalls(b2World& world) {
  b2BodyDef anchor;
  world.CreateBody(&anchor);
  for (const WallBox& w : kWalls) {
    b2BodyDef def;
    def.position.Set(w.x, w.y);
    b2Body* wall = world.CreateBody(&def);
    const b2Vec2 corners[4] = {{-w.halfW, -w.halfH}, {w.halfW, -w.halfH}, {w.halfW, w.halfH}, {-w.halfW, w.halfH}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    wall->CreateFixture(&shape, 0);
  }
}

void addRawRagdoll(b2World& world, b2Vec2 origin, int group) {
  b2Body* bodies[11];
  for (int i = 0; i < 11; ++i) {
    const Part& p = kParts[i];
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = origin + b2Vec2(p.x, p.y);
    bodies[i] = world.CreateBody(&def);
    b2FixtureDef fixture;
    b2PolygonShape box;
    b2CircleShape circle;
    if (p.halfH > 0) {
      const b2Vec2 corners[4] = {{-p.halfW, -p.halfH}, {p.halfW, -p.halfH}, {p.halfW, p.halfH}, {-p.halfW, p.halfH}};
      box.Set(corners, 4);
      fixture.shape = &box;
    } else {
      circle.m_radius = p.halfW;
      fixture.shape = &circle;
    }
    fixture.density = 1.0f;
    fixture.friction = 0.4f;
    // Raw Box2D's own way to keep a ragdoll's parts apart: one negative group per ragdoll.
    fixture.filter.groupIndex = int16_t(-group);
    bodies[i]->CreateFixture(&fixture);
  }
  for (const Hinge& h : kHinges) {
    b2RevoluteJointDef def;
    def.Initialize(bodies[h.a], bodies[h.b], origin + b2Vec2(h.x, h.y));
    def.enableLimit = true;
    def.lowerAngle = h.lowerDeg * kDegToRad;
    def.upperAngle = h.upperDeg * kDegToRad;
    world.CreateJoint(&def);
  }
}

Stats runRaw(int ragdolls, bool continuous, int steps) {
  b2World world(b2Vec2(0, -9.81f));
  world.SetContinuousPhysics(continuous);
  addRawWalls(world);
  for (int i = 0; i < ragdolls; ++i) addRawRagdoll(world, ragdollOrigin(i), i + 1);
  // The layer's own passes, so that both solve the same problem.
  const rd::PhysicsSettings layer;
  return timeSteps(steps, [&] { world.Step(kStep, layer.velocityIterations, layer.positionIterations); });
}

// --- the same world through our layer: scene objects, components, ignored pairs ----------

void addWalls(rd::Scene& scene) {
  for (const WallBox& w : kWalls) {
    rd::Object* o = scene.createObject("Wall");
    o->setPosition({w.x, w.y, 0});
    o->addComponent<rd::BoxCollider2D>()->setSize({2 * w.halfW, 2 * w.halfH});
  }
}

void addRagdoll(rd::Engine& engine, b2Vec2 origin, int index) {
  rd::Scene& scene = engine.scene();
  rd::Object* root = scene.createObject("Ragdoll " + std::to_string(index));
  rd::RigidBody2D* bodies[11];
  std::vector<rd::Collider2D*> colliders;
  for (int i = 0; i < 11; ++i) {
    const Part& p = kParts[i];
    rd::Object* part = scene.createObject("Part " + std::to_string(i), root);
    part->setPosition({origin.x + p.x, origin.y + p.y, 0});
    bodies[i] = part->addComponent<rd::RigidBody2D>();
    bodies[i]->setUseAutoMass(true);  // density 1, as the raw world
    bodies[i]->setAngularDrag(0.0f);
    if (p.halfH > 0) {
      auto* box = part->addComponent<rd::BoxCollider2D>();
      box->setSize({2 * p.halfW, 2 * p.halfH});
      colliders.push_back(box);
    } else {
      auto* circle = part->addComponent<rd::CircleCollider2D>();
      circle->setRadius(p.halfW);
      colliders.push_back(circle);
    }
  }
  for (const Hinge& h : kHinges) {
    // The joint sits on part a: its angle is b's relative to a, as in the raw world.
    auto* hinge = bodies[h.a]->object().addComponent<rd::HingeJoint2D>();
    const rd::Vec3 local = bodies[h.a]->object().inverseTransformPoint({origin.x + h.x, origin.y + h.y, 0});
    hinge->setAnchor({local.x, local.y});
    hinge->setLimits({h.lowerDeg, h.upperDeg});
    hinge->setUseLimits(true);
    hinge->setConnectedBody(bodies[h.b]);
  }
  // What the game does for every ragdoll: all pairs of its own colliders ignore each other.
  auto& physics = rd::Physics2D::of(engine);
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) physics.ignoreCollision(*colliders[i], *colliders[j]);
}

struct OursStats {
  Stats frame;
  double layerShare = 0;  // median of (frame - Box2D step), over the median Box2D step
};

OursStats runOurs(int ragdolls, bool continuous, int steps) {
  rd::setLogToStdout(false);
  rd::registerPhysicsTypes(rd::Registry::global());  // as the game does: the frame loop skips hooks no type has
  rd::Engine engine;
  auto& physics = rd::Physics2D::of(engine);
  physics.setContinuous(continuous);
  addWalls(engine.scene());
  for (int i = 0; i < ragdolls; ++i) addRagdoll(engine, ragdollOrigin(i), i);
  // A whole frame, as the game runs it: one fixed step of 0.02 s each.
  std::vector<double> box2d, layer;
  const Stats frame = timeSteps(steps, [&] {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame(kStep);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    box2d.push_back(physics.lastStepTimings().worldStep * 1000.0);
    layer.push_back(ms - box2d.back());
  });
  return {frame, summarise(layer).median / summarise(box2d).median};
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  std::printf("%d steps of %.2f s; step times in ms (median / p99)\n\n", steps, double(kStep));
  std::printf("| ragdolls | continuous | raw median | raw p99 | ours median | ours p99 | ours / raw | layer's own cost |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (bool continuous : {false, true}) {
    for (int n : {50, 100, 200}) {
      const Stats raw = runRaw(n, continuous, steps);
      const OursStats ours = runOurs(n, continuous, steps);
      std::printf("| %d | %s | %.2f | %.2f | %.2f | %.2f | %.3f | %.1f %% |\n", n, continuous ? "on" : "off", raw.median,
                  raw.p99, ours.frame.median, ours.frame.p99, ours.frame.median / raw.median, 100.0 * ours.layerShare);
      std::fflush(stdout);
    }
  }
  return 0;
}
