#pragma once
// The sandbox's slow-motion replay. It keeps the last `Seconds` seconds of every body's pose in a
// ring sampled `SampleRate` times a game second; the replay button plays them back at `PlaySpeed`
// with the physics held (time scale 0), and when the playback ends or is cancelled every body gets
// back the pose, velocity and spin it had when the replay began, so play goes on where it was.
//
// Bodies that came or went within the window: a body destroyed since is not shown (it is gone);
// a body spawned within the window stands at its first recorded pose until the playback reaches
// the moment it appeared. Bodies beyond `MaxBodies` are not recorded and stay where they are.
#include <memory>
#include <vector>

#include "platform/core/registry.h"
#include "platform/physics/rigid_body.h"
#include "sandbox/replay/body_slots.h"
#include "sandbox/replay/transform_ring.h"

namespace rd {

class SlowMotionReplay : public Behaviour {
public:
  static void describe(TypeBuilder<SlowMotionReplay>& t);

  float Seconds = 5;        // game seconds kept
  float SampleRate = 60;    // poses a game second
  int MaxBodies = 1536;     // bodies the ring has room for
  float PlaySpeed = 0.25f;  // playback speed, a share of real time
  Ref<Object> ReplayPanel;  // shown while the replay plays
  Ref<Object> View;         // what the camera follows to; replayed with the bodies

  // Plays the ring back; nothing when it holds no frames or a replay is playing.
  void Replay();
  // Ends a playing replay now and resumes play.
  void Cancel();
  bool playing() const { return playing_; }

  const TransformRing& ring() const { return *ring_; }
  // The frames a ring of `seconds` at `sampleRate` holds (both ends of the window).
  static int framesFor(float seconds, float sampleRate);
  // Records the bodies' poses now, as lateUpdate does at every sample (benchmarks call it directly).
  void record();

  void awake() override;
  void lateUpdate() override;
  void onDisable() override;

private:
  struct Held {
    Ref<RigidBody2D> body;
    Vec2 position{0.0f}, velocity{0.0f};
    float rotation = 0, spin = 0;  // degrees, degrees per second
    bool sleeping = false;
  };

  Routine playBack();
  void holdScene();
  void resumeScene();
  // Poses every recorded body at playback time t (seconds of the recording).
  void poseAt(double t, int& frame);

  std::unique_ptr<TransformRing> ring_;
  std::unique_ptr<BodySlots> slots_;
  std::vector<Held> held_;       // every body's state when the replay began
  std::vector<int> firstSeen_;   // per slot: the first frame holding it, -1 for none
  double lastSample_ = -1e9;     // game time of the last sample
  float heldTimeScale_ = 1;
  Vec3 heldView_{0.0f};
  bool playing_ = false, cancelled_ = false, warnedFull_ = false;
};

}  // namespace rd
