/*
 * Particles are spawned, moved and drawn here. Each update hands the frame time to simulate, which
 * first ages, moves and removes the living particles and then, while emitting, covers the elapsed
 * stretch of the cycle through emitBetween. That turns bursts and the continuous rate into counts
 * for emit, which stops at maxParticles. draw reads the same list and derives colour and size from
 * each particle's age. Positions are kept in world or object space as worldSpace says, so
 * spawning, gravity and drawing all have to follow that flag.
 */
#include "platform/render/particle_system.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/render/ortho_view.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_codec.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace rd {
namespace {

constexpr float kGravity = 9.81f;
// A frame longer than this many cycles only emits the last ones (a stall does not flood the screen).
constexpr int kMaxCyclesPerStep = 4;

// Built on the first call, then shared by the systems that have no sprite of their own.
const SpritePtr& roundDot() {
  static const SpritePtr dot = Sprite::fromSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><circle cx='32' cy='32' r='31' fill='#fff'/></svg>",
      "particle dot");
  return dot;
}

Vec2 unitAt(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

}  // namespace

void ParticleBurst::describe(RecordBuilder<ParticleBurst>& r) {
  r.field("time", &ParticleBurst::time);
  r.field("count", &ParticleBurst::count);
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
  t.field("duration", &ParticleSystem::duration);
  t.field("looping", &ParticleSystem::looping);
  t.field("playOnAwake", &ParticleSystem::playOnAwake);
  t.field("rateOverTime", &ParticleSystem::rateOverTime);
  t.field("bursts", &ParticleSystem::bursts);
  t.field("startLifetime", &ParticleSystem::startLifetime);
  t.field("startSpeed", &ParticleSystem::startSpeed);
  t.field("startSize", &ParticleSystem::startSize);
  t.field("startColor", &ParticleSystem::startColor);
  t.field("endColor", &ParticleSystem::endColor);
  t.field("endSize", &ParticleSystem::endSize);
  t.field("direction", &ParticleSystem::direction);
  t.field("spread", &ParticleSystem::spread);
  t.field("radius", &ParticleSystem::radius);
  t.field("gravityModifier", &ParticleSystem::gravityModifier);
  t.field("worldSpace", &ParticleSystem::worldSpace);
  t.field("maxParticles", &ParticleSystem::maxParticles);
  t.field("sprite", &ParticleSystem::sprite);
  t.field("sortingOrder", &ParticleSystem::sortingOrder);
  t.method("Play", &ParticleSystem::play);
  t.method("Stop", &ParticleSystem::stop);
}

// A call while already emitting changes nothing, so it neither restarts the cycle nor repeats its
// bursts.
void ParticleSystem::play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

// Unlike stop, this also discards the living particles, so enabling again starts from an empty
// list.
void ParticleSystem::onDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::update() { simulate(engine().time().deltaTime); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) emitOne();
}

void ParticleSystem::emitOne() {
  Particle p;
  // The floor keeps draw from dividing an age by a zero lifetime.
  p.lifetime = std::max(1e-3f, Random::range(startLifetime.x, startLifetime.y));
  p.size = Random::range(startSize.x, startSize.y);
  float speed = Random::range(startSpeed.x, startSpeed.y);
  Vec2 heading = unitAt(direction + Random::range(-spread / 2, spread / 2));
  // The square root spreads starts evenly over the disc's area: a draw of 0.25 gives half the
  // radius, and that inner disc holds a quarter of the area.
  Vec2 offset = radius > 0 ? unitAt(Random::range(0.0f, 360.0f)) * (radius * std::sqrt(Random::value())) : Vec2(0);
  if (worldSpace) {
    Affine2 toWorld = projectOnView(object().worldMatrix());
    p.position = toWorld.apply(offset);
    // Normalising removes the object's scale, so speed stays in world units per second. If the
    // matrix flattens the heading to nothing, the unrotated one is used.
    Vec2 worldHeading = toWorld.applyVector(heading);
    float len = glm::length(worldHeading);
    p.velocity = (len > 0 ? worldHeading / len : heading) * speed;
  } else {
    p.position = offset;
    p.velocity = heading * speed;
  }
  particles_.push_back(p);
}

// The stretch is half open, so a burst on the border of two steps fires once, and one timed at the
// cycle's length or later does not fire.
void ParticleSystem::emitBetween(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) emit(b.count);
  rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
  // The small allowance keeps float sums such as 60 x (30 / 60) from coming to 29.99.
  int due = static_cast<int>(rateCarry_ + 1e-4f);
  // The fraction waits for the next step: 2.5 due emits 2 and keeps 0.5. Particles refused by
  // maxParticles are not owed later.
  rateCarry_ -= due;
  emit(due);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  Vec2 gravity{0, -gravityModifier * kGravity};
  if (!worldSpace && gravityModifier != 0) {
    // Local particles still fall towards the world's down.
    gravity = projectOnView(object().worldMatrix()).inverse().applyVector(gravity);
  }
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emitting frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  float length = std::max(duration, 1e-3f);
  float end = cycleTime_ + dt;
  // With a length of 2, cycleTime_ 0.5 and dt 9, end is 9.5 and becomes 1.5 + 2 = 3.5: the loop
  // finishes the current cycle, then 0 to 1.5 of the next is emitted.
  if (looping && end >= length * kMaxCyclesPerStep) end = std::fmod(end, length) + length;
  while (end >= length) {
    emitBetween(cycleTime_, length);
    if (!looping) {
      emitting_ = false;
      cycleTime_ = length;
      return;
    }
    end -= length;
    cycleTime_ = 0;
  }
  emitBetween(cycleTime_, end);
  cycleTime_ = end;
}

void ParticleSystem::draw(const DrawContext& context) {
  if (particles_.empty()) return;
  const Sprite& shape = sprite ? *sprite : *roundDot();
  Vec2 extent = shape.worldSize();
  // The longer side is fitted to the particle's size: a 2 by 1 unit sprite at size 0.5 is drawn
  // 0.5 by 0.25.
  float unit = std::max(extent.x, extent.y);
  if (unit <= 0) return;
  Affine2 base = worldSpace ? context.worldToScreen : context.worldToScreen * projectOnView(object().worldMatrix());
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color tint = startColor * lerp(kWhite, endColor, t);
    float size = p.size * (1 + (endSize - 1) * t);
    if (isInvisible(tint) || size <= 0) continue;
    Affine2 place = base * Affine2::translation(p.position) * Affine2::scaling(Vec2(size / unit));
    context.renderer.drawSprite(shape, place, tint);
  }
}

void ParticleSystem::dumpState(nlohmann::json& out) const {
  out["particleCount"] = particleCount();
  out["isPlaying"] = isPlaying();
}

}  // namespace rd
