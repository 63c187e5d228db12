/*
 * Samples body poses into a ring in late update and, on request, freezes game time and moves the
 * bodies through those samples. BodySlots gives each recorded body a column of the ring, so the
 * two must stay in step: a newly taken slot is wiped in the ring before its first pose goes in.
 * Replay starts a routine that runs holdScene, then poseAt once a frame, then resumeScene. While
 * playing_ is set lateUpdate takes no samples, so the ring holds still as it is read. awake
 * creates ring and slots and must come first.
 */
#include "sandbox/replay/slow_motion_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics2d.h"

namespace rd {

namespace {
// What the ring falls back to when scene data gives a window or rate it cannot hold.
constexpr float kDefaultSeconds = 5, kDefaultRate = 60;
// A sample is due once this share of its interval is left, so 60 frames a second sample every frame.
constexpr double kSampleSlack = 1e-6;

float lerp(float a, float b, float u) { return a + (b - a) * u; }

// "12.350 s" of real time since the game started, for the log.
std::string clock(const Time& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", time.unscaledTime);
  return text;
}

}  // namespace

void SlowMotionReplay::describe(TypeBuilder<SlowMotionReplay>& t) {
  t.field("Seconds", &SlowMotionReplay::Seconds)
      .field("SampleRate", &SlowMotionReplay::SampleRate)
      .field("MaxBodies", &SlowMotionReplay::MaxBodies)
      .field("PlaySpeed", &SlowMotionReplay::PlaySpeed)
      .field("ReplayPanel", &SlowMotionReplay::ReplayPanel)
      .field("View", &SlowMotionReplay::View)
      .method("Replay", &SlowMotionReplay::Replay)
      .method("Cancel", &SlowMotionReplay::Cancel);
}

int SlowMotionReplay::framesFor(float seconds, float sampleRate) {
  // Counts intervals, rounded up, plus one for the closing frame: 5 s at 60 gives ceil(299.999) +
  // 1 = 301. The 1e-3 keeps a tiny float excess from adding a frame.
  return static_cast<int>(std::ceil(seconds * sampleRate - 1e-3)) + 1;
}

void SlowMotionReplay::awake() {
  // Written as negated ranges so that NaN, which fails every comparison, is rejected too. One bad
  // value resets both.
  if (!(Seconds > 0 && Seconds <= 60) || !(SampleRate >= 1 && SampleRate <= 240)) {
    warn(*this, "a window of " + std::to_string(Seconds) + " s at " + std::to_string(SampleRate) +
                    " samples a second cannot be kept; keeping 5 s at 60");
    Seconds = kDefaultSeconds;
    SampleRate = kDefaultRate;
  }
  // Sizes the ring, the slots and firstSeen_ below, so it is bounded to 1 through 65,536 first;
  // changing it later resizes none of them.
  MaxBodies = std::clamp(MaxBodies, 1, 1 << 16);
  if (!(PlaySpeed > 0)) PlaySpeed = 0.25f;
  ring_ = std::make_unique<TransformRing>(framesFor(Seconds, SampleRate), MaxBodies);
  slots_ = std::make_unique<BodySlots>(MaxBodies);
  held_.reserve(static_cast<std::size_t>(MaxBodies));
  firstSeen_.assign(static_cast<std::size_t>(MaxBodies), -1);
}

void SlowMotionReplay::lateUpdate() {
  if (playing_) return;
  const double now = engine().time().time;
  // At 60 samples a second the wait is about 0.016666 s of game time. lastSample_ starts far in
  // the past, so the first call samples at once.
  if (now - lastSample_ < 1.0 / SampleRate - kSampleSlack) return;
  record();
  lastSample_ = now;
}

void SlowMotionReplay::record() {
  ring_->beginFrame(engine().time().time);
  if (Object* view = View.get()) ring_->setView(view->position().x, view->position().y);
  // Runs before new bodies ask for slots, so places left by destroyed ones can be reused in this
  // same sample.
  slots_->sweep([](int) {});
  for (RigidBody2D* body : Physics2D::of(engine()).bodies()) {
    // An inactive body keeps its slot but stays absent in this frame, since beginFrame blanked the
    // row.
    if (!body->object().activeInHierarchy()) continue;
    int slot = slots_->find(*body);
    if (slot < 0) {
      slot = slots_->take(*body);
      if (slot < 0) {
        // The shortage would come up again at every sample, so it is reported once.
        if (!warnedFull_) warn(*this, "room for " + std::to_string(MaxBodies) + " bodies only; more are not recorded");
        warnedFull_ = true;
        continue;
      }
      // The slot may have been another body's earlier in the window.
      ring_->forget(slot);
    }
    const Vec2 p = body->position();
    ring_->set(slot, {p.x, p.y, body->rotation()});
  }
}

void SlowMotionReplay::Replay() {
  if (playing_) return;
  if (ring_->size() < 2) {
    logLine("SlowMotionReplay: nothing recorded yet");
    return;
  }
  // Cleared before the routine starts: an old Cancel cannot end this replay, yet one that arrives
  // before the first pose still does.
  cancelled_ = false;
  startRoutine(playBack());
}

void SlowMotionReplay::Cancel() { cancelled_ = true; }

Routine SlowMotionReplay::playBack() {
  // Held after this frame's updates, so the bodies resume in the state the next step would have met.
  co_await nextFrame();
  holdScene();
  const double end = ring_->time(ring_->size() - 1);
  double t = ring_->time(0);
  int frame = 0;
  // playing_ turns false when onDisable has already resumed the scene while this routine was
  // waiting.
  while (playing_ && !cancelled_) {
    poseAt(t, frame);
    // Tested after posing, so the newest frame is shown before the loop ends.
    if (t >= end) break;
    co_await nextFrame();
    // Unscaled time is needed because the time scale is 0. At speed 0.25 a 0.02 s frame advances
    // 0.005 s, so 5 s of recording last 20 s. The min lands exactly on end, which the test above
    // waits for.
    t = std::min(end, t + static_cast<double>(engine().time().unscaledDeltaTime) * PlaySpeed);
  }
  resumeScene();
}

void SlowMotionReplay::holdScene() {
  held_.clear();
  for (RigidBody2D* body : Physics2D::of(engine()).bodies()) {
    if (!body->object().activeInHierarchy()) continue;
    held_.push_back({body, body->position(), body->velocity(), body->rotation(), body->angularVelocity(),
                     body->isSleeping()});
  }
  // Found once here, so poseAt need not search the ring again for every waiting body.
  for (int s = 0; s < slots_->capacity(); ++s) firstSeen_[s] = slots_->owner(s) ? ring_->firstPresent(s) : -1;
  Time& time = engine().time();
  heldTimeScale_ = time.timeScale;
  if (Object* view = View.get()) heldView_ = view->position();
  time.timeScale = 0;
  playing_ = true;
  show(ReplayPanel);
  logLine("SlowMotionReplay: playing " + std::to_string(ring_->size()) + " frames of " +
          std::to_string(slots_->used()) + " bodies at " + clock(time));
}

// The caller keeps frame between calls and it only moves forward, so t must not go back within one
// playback.
void SlowMotionReplay::poseAt(double t, int& frame) {
  const int last = ring_->size() - 1;
  while (frame < last && ring_->time(frame + 1) <= t) ++frame;
  const int next = std::min(frame + 1, last);
  const double span = ring_->time(next) - ring_->time(frame);
  // Frames at 1.00 and 1.02 with t = 1.005 give u = 0.25. At the newest frame next equals frame,
  // and the zero span gives 0 instead of a division by zero.
  const float u = span > 0 ? static_cast<float>(std::clamp((t - ring_->time(frame)) / span, 0.0, 1.0)) : 0.0f;
  if (Object* view = View.get(); view && !ring_->view(frame).absent()) {
    const BodyPose& a = ring_->view(frame);
    const BodyPose& b = ring_->view(next).absent() ? a : ring_->view(next);
    view->setPosition({lerp(a.x, b.x, u), lerp(a.y, b.y, u), view->position().z});
  }
  for (RigidBody2D* body : Physics2D::of(engine()).bodies()) {
    const int slot = slots_->find(*body);
    if (slot < 0) continue;
    BodyPose a = ring_->pose(frame, slot), b = ring_->pose(next, slot);
    // A body can also be absent after its first pose, for instance while inactive; it then stays
    // as last posed. With firstSeen_ 7 at frame 3 it takes the pose of frame 7.
    if (a.absent() && b.absent()) {
      // Not there yet: it waits at the pose it appeared with.
      if (firstSeen_[slot] <= frame) continue;
      a = b = ring_->pose(firstSeen_[slot], slot);
    }
    // With a pose on one side only, that pose is held, as blending with an absent one would give
    // NaN.
    if (a.absent()) a = b;
    if (b.absent()) b = a;
    body->setPosition({lerp(a.x, b.x, u), lerp(a.y, b.y, u)});
    body->setRotation(lerp(a.angle, b.angle, u));
  }
}

void SlowMotionReplay::resumeScene() {
  // Both the routine's end and onDisable come here; the second call must not put old state back
  // over live play.
  if (!playing_) return;
  for (const Held& h : held_) {
    RigidBody2D* body = h.body.get();
    if (!body) continue;
    body->setPosition(h.position);
    body->setRotation(h.rotation);
    body->setVelocity(h.velocity);
    body->setAngularVelocity(h.spin);
    // Comes after the setters, so the body ends up asleep whatever they do to its sleep state.
    if (h.sleeping) body->sleep();
  }
  if (Object* view = View.get()) view->setPosition(heldView_);
  Time& time = engine().time();
  time.timeScale = heldTimeScale_;
  playing_ = false;
  lastSample_ = time.time;
  hide(ReplayPanel);
  logLine(std::string(cancelled_ ? "SlowMotionReplay: cancelled; play resumes at " : "SlowMotionReplay: play resumes at ") +
          clock(time));
}

void SlowMotionReplay::onDisable() {
  // A replay cut short by its object going must not leave the scene held.
  cancelled_ = true;
  resumeScene();
}

}  // namespace rd
