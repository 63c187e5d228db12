#pragma once
// A particle effect: bursts and continuous emission from the object's position in a spread around
// a direction, each particle flying with gravity and changing size and colour over its life.
// Blood, sparks, smoke, dust, fire, rain, snow, muzzle flashes and explosions are settings of it.
// Random draws come from the game's Random, so equal seeds give equal effects.
#include "platform/core/registry.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

#include <vector>

namespace rd {

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
  static void describe(RecordBuilder<ParticleBurst>& r);
};

class ParticleSystem : public Drawable {
public:
  static void describe(TypeBuilder<ParticleSystem>& t);

  float duration = 5;          // seconds of one emission cycle
  bool looping = true;         // start a new cycle after each; otherwise stop emitting
  bool playOnAwake = true;     // play whenever enabled
  float rateOverTime = 10;     // particles per second
  std::vector<ParticleBurst> bursts;
  Vec2 startLifetime{1, 1};    // seconds, drawn from [x, y]
  Vec2 startSpeed{5, 5};       // world units per second, drawn from [x, y]
  Vec2 startSize{0.2f, 0.2f};  // world units across, drawn from [x, y]
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};  // multiplies the colour at the end of a life (linear in between)
  float endSize = 1;           // size factor at the end of a life (linear in between)
  float direction = 90;        // degrees from the object's x axis; 90 is up
  float spread = 30;           // degrees, the whole cone around `direction`; 360 is every way
  float radius = 0;            // particles start anywhere in a disc of this radius, world units
  float gravityModifier = 0;   // times 9.81 world units per second squared, downwards
  bool worldSpace = false;     // false: particles move with the object
  int maxParticles = 1000;
  SpritePtr sprite;            // none: a round dot

  void play();
  // Stops emitting; the particles alive finish their lives.
  void stop();
  // Removes every particle.
  void clear() { particles_.clear(); }
  // Emits `count` particles now (emission settings, playing or not).
  void emit(int count);
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void draw(const DrawContext& context) override;
  void dumpState(nlohmann::json& out) const override;

  // Advances by `dt` seconds (the frame update calls this with the frame time).
  void simulate(float dt);

private:
  struct Particle {
    Vec2 position;  // world or local, as `worldSpace` says
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
  };
  void emitOne();
  void emitBetween(float from, float to);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;  // the fraction of a particle owed by continuous emission
};

}  // namespace rd
