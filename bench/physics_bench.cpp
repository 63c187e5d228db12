// The game's own ragdolls (templates/sandbox/ragdoll) piled into a walled box: step times of our
// physics layer against the very same world on bare Box2D, with continuous collision off and on.
//   physics_bench [steps] [ragdolls] [runs]   (default 600 steps of 0.02 s; 50, 100 and 200
//                                             ragdolls; one run)
// The layer's world is built from the template, with the ragdolls' behaviours removed so that
// only physics runs; the bare world is a copy of it made before the first step (bodies, masses,
// shapes, joints, in the order the layer made them), whose ragdolls keep off themselves by Box2D's
// own negative group filtering. Both step with the layer's solver passes, so the two stay the same
// pile step after step; a line on stderr tells if any body stands apart at the end.
//   "layer's own cost"  the layer's whole frame (engine, syncing bodies and objects, the contact
//                       filter and listener Box2D calls inside the step, contact bookkeeping)
//                       over the bare world's step, both medians, less one
//   "callbacks a step"  the contact filter and listener calls Box2D makes inside our step
//   "ours in Box2D", "ours' physics step"  where our frame's time goes: Box2D's step with our
//                       callbacks, and that plus syncing bodies and objects and delivering contacts
// With `runs` above 1 each case is played that many times and every step counts with its fastest
// time in either world (each world is built and stepped the same way every run; a busy host's
// slow moments land on different steps each time).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/settings_store.h"

namespace {

constexpr float kStep = 0.02f;
constexpr const char* kRagdoll = "sandbox/ragdoll/ragdoll";

// Ragdolls stand in rows of ten, three units apart, rows stacked upwards: they fall and pile.
rd::Vec3 ragdollOrigin(int i) { return {-13.5f + 3.0f * float(i % 10), 2.0f + 3.0f * float(i / 10), 10.0f}; }
constexpr float kBoxHalfWidth = 16.0f;
constexpr float kBoxHeight = 80.0f;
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

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// --- the layer's world, from the template ----------------------------------------------------

struct Ours {
  rd::Engine engine{RAGDOLL_SOURCE_ASSETS};
};

void buildOurs(Ours& ours, int ragdolls, bool continuous) {
  auto& physics = rd::Physics2D::of(ours.engine);
  physics.setGravity({0.0f, -9.81f});
  physics.setContinuous(continuous);
  for (const WallBox& w : kWalls) {
    rd::Object* o = ours.engine.scene().createObject("Wall");
    o->setPosition({w.x, w.y, 0});
    o->addComponent<rd::BoxCollider2D>()->setSize({2 * w.halfW, 2 * w.halfH});
  }
  for (int i = 0; i < ragdolls; ++i) {
    rd::Object* r = ours.engine.instantiate(kRagdoll, ragdollOrigin(i), rd::Quat(1, 0, 0, 0));
    if (!r) {
      std::fprintf(stderr, "the template %s did not load\n", kRagdoll);
      std::exit(1);
    }
    // Physics only: no balance, no drag handles, no dresser. Removed rather than switched off: a
    // switched-off behaviour still hears its collisions, and a knock's get-up switches balance on.
    std::vector<rd::Object*> parts{r};
    for (size_t k = 0; k < parts.size(); ++k) {
      for (const auto& c : parts[k]->components())
        if (dynamic_cast<rd::Behaviour*>(c.get())) ours.engine.scene().destroy(c.get());
      for (rd::Object* child : parts[k]->children()) parts.push_back(child);
    }
    // What IgnoreCollision does on the ragdoll's first frame.
    physics.ignoreCollisionAmong(r->getComponentsInChildren<rd::Collider2D>(true));
  }
}

// --- the same world on bare Box2D --------------------------------------------------------------

// Box2D keeps bodies, fixtures and joints newest first; the copy makes them oldest first, as the
// layer did, so that both broad phases number their shapes alike and pair them in the same order.
template <class T>
std::vector<T*> oldestFirst(T* newest) {
  std::vector<T*> all;
  for (T* x = newest; x; x = x->GetNext()) all.push_back(x);
  std::reverse(all.begin(), all.end());
  return all;
}

void copyBody(b2World& to, b2Body& from, std::unordered_map<const b2Body*, b2Body*>& copies) {
  b2BodyDef def;
  def.type = from.GetType();
  def.position = from.GetPosition();
  def.angle = from.GetAngle();
  def.linearVelocity = from.GetLinearVelocity();
  def.angularVelocity = from.GetAngularVelocity();
  def.linearDamping = from.GetLinearDamping();
  def.angularDamping = from.GetAngularDamping();
  def.gravityScale = from.GetGravityScale();
  def.fixedRotation = from.IsFixedRotation();
  def.bullet = from.IsBullet();
  def.allowSleep = from.IsSleepingAllowed();
  def.awake = from.IsAwake();
  b2Body* body = to.CreateBody(&def);
  for (b2Fixture* f : oldestFirst(from.GetFixtureList())) {
    b2FixtureDef fixture;
    fixture.shape = f->GetShape();
    fixture.friction = f->GetFriction();
    fixture.restitution = f->GetRestitution();
    fixture.density = f->GetDensity();
    fixture.isSensor = f->IsSensor();
    // The layer's collision groups as Box2D's own negative groups.
    if (const auto* c = reinterpret_cast<const rd::Collider2D*>(f->GetUserData().pointer))
      fixture.filter.groupIndex = int16_t(-int(c->collisionGroup()));
    body->CreateFixture(&fixture);
  }
  b2MassData mass;
  from.GetMassData(&mass);
  if (def.type == b2_dynamicBody) body->SetMassData(&mass);
  copies[&from] = body;
}

void copyHinge(b2World& to, b2RevoluteJoint& j, const std::unordered_map<const b2Body*, b2Body*>& copies) {
  b2RevoluteJointDef def;
  def.bodyA = copies.at(j.GetBodyA());
  def.bodyB = copies.at(j.GetBodyB());
  def.localAnchorA = j.GetLocalAnchorA();
  def.localAnchorB = j.GetLocalAnchorB();
  def.referenceAngle = j.GetReferenceAngle();
  def.enableLimit = j.IsLimitEnabled();
  def.lowerAngle = j.GetLowerLimit();
  def.upperAngle = j.GetUpperLimit();
  def.enableMotor = j.IsMotorEnabled();
  def.motorSpeed = j.GetMotorSpeed();
  def.maxMotorTorque = j.GetMaxMotorTorque();
  def.collideConnected = j.GetCollideConnected();
  to.CreateJoint(&def);
}

// Every body, shape and hinge of the layer's world, in the order the layer made them.
int copyWorld(b2World& to, b2World& from, std::unordered_map<const b2Body*, b2Body*>& copies) {
  for (b2Body* b : oldestFirst(from.GetBodyList())) copyBody(to, *b, copies);
  int skipped = 0;
  for (b2Joint* j : oldestFirst(from.GetJointList())) {
    if (j->GetType() != e_revoluteJoint) {
      ++skipped;
      continue;
    }
    copyHinge(to, *static_cast<b2RevoluteJoint*>(j), copies);
  }
  return skipped;
}

// Bodies of the two worlds that no longer stand in the same place.
int apart(const std::unordered_map<const b2Body*, b2Body*>& copies) {
  int n = 0;
  for (const auto& [ours, raw] : copies)
    n += ours->GetPosition() != raw->GetPosition() || ours->GetAngle() != raw->GetAngle();
  return n;
}

struct Row {
  Stats raw, ours;
  double ownCost = 0;     // ours over raw, less one
  double callbacks = 0;   // contact filter and listener calls a step, median
  double inBox2d = 0;     // ms of our frame inside Box2D's step (our callbacks included), median
  double physics = 0;     // ms of our whole physics step, median
};

struct Played {
  std::vector<double> rawMs, oursMs, calls, boxMs, totalMs;  // a step each
  // Every step's fastest time of this and `other`, a play of the same case.
  void keepFastest(const Played& other) {
    for (auto [mine, theirs] : {std::pair{&rawMs, &other.rawMs}, {&oursMs, &other.oursMs}, {&boxMs, &other.boxMs},
                                {&totalMs, &other.totalMs}})
      for (size_t i = 0; i < mine->size(); ++i) (*mine)[i] = std::min((*mine)[i], (*theirs)[i]);
  }
};

Played play(int ragdolls, bool continuous, int steps) {
  Ours ours;
  buildOurs(ours, ragdolls, continuous);
  auto& physics = rd::Physics2D::of(ours.engine);
  b2World raw(b2Vec2(0, -9.81f));
  raw.SetContinuousPhysics(continuous);
  std::unordered_map<const b2Body*, b2Body*> copies;
  if (const int skipped = copyWorld(raw, *physics.bodies().front()->b2body()->GetWorld(), copies))
    std::fprintf(stderr, "%d joints of other kinds left out\n", skipped);
  const rd::PhysicsSettings& passes = physics.settings();
  Played p;
  for (int i = 0; i < steps; ++i) {
    // Interleaved, so that both see the same load on a busy machine.
    auto t0 = std::chrono::steady_clock::now();
    raw.Step(kStep, passes.velocityIterations, passes.positionIterations);
    p.rawMs.push_back(msSince(t0));
    t0 = std::chrono::steady_clock::now();
    ours.engine.frame(kStep);
    p.oursMs.push_back(msSince(t0));
    p.calls.push_back(double(physics.lastStepTimings().contactCallbacks));
    p.boxMs.push_back(physics.lastStepTimings().worldStep * 1000.0);
    p.totalMs.push_back(physics.lastStepTimings().total * 1000.0);
  }
  if (const int n = apart(copies))
    std::fprintf(stderr, "%d ragdolls, continuous %s: %d of %zu bodies apart after %d steps, not like for like\n",
                 ragdolls, continuous ? "on" : "off", n, copies.size(), steps);
  return p;
}

Row run(int ragdolls, bool continuous, int steps, int runs) {
  Played p = play(ragdolls, continuous, steps);
  for (int r = 1; r < runs; ++r) p.keepFastest(play(ragdolls, continuous, steps));
  Row row{summarise(p.rawMs), summarise(p.oursMs)};
  row.ownCost = row.ours.median / row.raw.median - 1.0;
  row.callbacks = summarise(p.calls).median;
  row.inBox2d = summarise(p.boxMs).median;
  row.physics = summarise(p.totalMs).median;
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  const int only = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  rd::setLogToStdout(false);
  rd::registerAllTypes();
  rd::openSettings("");
  std::printf("%d steps of %.2f s of the game's ragdolls; step times in ms (median / p99)\n\n", steps, double(kStep));
  std::printf("| ragdolls | continuous | raw median | raw p99 | ours median | ours p99 | ours in Box2D | ours' physics step "
              "| layer's own cost | callbacks a step |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (bool continuous : {false, true}) {
    for (int n : only > 0 ? std::vector<int>{only} : std::vector<int>{50, 100, 200}) {
      const Row r = run(n, continuous, steps, runs);
      std::printf("| %d | %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.1f %% | %.0f |\n", n, continuous ? "on" : "off",
                  r.raw.median, r.raw.p99, r.ours.median, r.ours.p99, r.inBox2d, r.physics, 100.0 * r.ownCost, r.callbacks);
      std::fflush(stdout);
    }
  }
  return 0;
}
