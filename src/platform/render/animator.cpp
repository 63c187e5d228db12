/*
 * Plays one clip at a time and moves between named states. A step of advance adds the scaled time,
 * fires the events it passed, applies the pose and then tests the transitions, in that order.
 * Every change of state goes through enter, which resets the clock, looks up the tracks' targets
 * and raises serial_. Event handlers may call play in the middle of a step, so fireEventsUpTo
 * compares serial_ after each one, and advance gives up the rest of the step when it returns
 * false.
 */
#include "platform/render/animator.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

#include <algorithm>
#include <cmath>

namespace rd {
namespace {

// A frame that covers more passes of a looping clip than this only plays the last ones.
constexpr int kMaxPassesPerStep = 8;

}  // namespace

void AnimatorState::describe(RecordBuilder<AnimatorState>& r) {
  r.field("name", &AnimatorState::name);
  r.field("clip", &AnimatorState::clip);
  r.field("speed", &AnimatorState::speed);
}

void AnimatorTransition::describe(RecordBuilder<AnimatorTransition>& r) {
  r.field("from", &AnimatorTransition::from);
  r.field("to", &AnimatorTransition::to);
  r.field("trigger", &AnimatorTransition::trigger);
  r.field("integer", &AnimatorTransition::integer);
  r.field("equals", &AnimatorTransition::equals);
  r.field("exitTime", &AnimatorTransition::exitTime);
}

void Animator::describe(TypeBuilder<Animator>& t) {
  t.field("states", &Animator::states);
  t.field("transitions", &Animator::transitions);
  t.field("defaultState", &Animator::defaultState);
  t.field("speed", &Animator::speed);
  // play is overloaded, so the cast picks the version with one argument.
  t.method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
  t.method("SetTrigger", &Animator::setTrigger);
}

int Animator::indexOf(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ >= 0 ? states[static_cast<size_t>(current_)].name : none;
}

// A parameter that was not set reads as 0, so a transition with equals 0 can hold before any
// setInteger call.
int Animator::getInteger(const std::string& name) const {
  auto found = integers_.find(name);
  return found == integers_.end() ? 0 : found->second;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  const AnimationClip& clip = states[static_cast<size_t>(current_)].clip;
  if (clip.length <= 0) return 1;
  return (clip.loop ? passes_ : 0) + time_ / clip.length;
}

void Animator::reportOnce(const std::string& message) {
  if (reported_.insert(message).second) logLine("Animator on " + object().path() + ": " + message);
}

void Animator::play(const std::string& state) {
  if (current_ >= 0 && states[static_cast<size_t>(current_)].name == state) return;
  play(state, 0);
}

void Animator::play(const std::string& state, float normalizedTime) {
  int index = indexOf(state);
  if (index < 0) {
    reportOnce("no state '" + state + "'");
    return;
  }
  enter(index, normalizedTime);
}

// Enabling the animator again keeps the state and time it had, as current_ is already set.
void Animator::onEnable() {
  if (current_ >= 0 || states.empty()) return;
  int index = defaultState.empty() ? 0 : indexOf(defaultState);
  if (index < 0) {
    reportOnce("no default state '" + defaultState + "'");
    index = 0;
  }
  enter(index, 0);
}

// current_ has to be set first, as resolveTargets and applyPose read it. The pose is applied at
// once, so the new state shows without waiting for the next step.
void Animator::enter(int index, float normalizedTime) {
  current_ = index;
  ++serial_;
  const AnimationClip& clip = states[static_cast<size_t>(index)].clip;
  time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * std::max(clip.length, 0.0f);
  // Events at the starting time itself fire on the first step.
  fired_ = time_ > 0 ? time_ - 1e-6f : -1.0f;
  passes_ = 0;
  resolveTargets();
  applyPose();
}

// A missing target still takes a slot, so that targets_[i] belongs to track i. Paths are looked up
// only here: an object added later is not found until a state is entered again.
void Animator::resolveTargets() {
  targets_.clear();
  for (const AnimationTrack& track : states[static_cast<size_t>(current_)].clip.tracks) {
    Object* target = track.path.empty() ? &object() : object().find(track.path);
    if (!target) reportOnce("no object '" + track.path + "' for a track of state '" + currentState() + "'");
    targets_.emplace_back(target);
  }
}

void Animator::applyPose() {
  const AnimationClip& clip = states[static_cast<size_t>(current_)].clip;
  for (size_t i = 0; i < clip.tracks.size(); ++i)
    if (Object* target = targets_[i].get()) clip.tracks[i].apply(*target, time_);
}

void Animator::callEvent(const AnimationEvent& event) {
  // Every behaviour on the object that has the method gets the call.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object().components()) {
    const TypeInfo* info = Registry::global().find(*c);
    if (info && info->method(event.method)) receivers.emplace_back(c.get());
  }
  if (receivers.empty()) reportOnce("no behaviour with method '" + event.method + "' for an animation event");
  for (const Ref<Component>& r : receivers)
    if (Component* c = r.get()) callMethod(*c, event.method, event.arg);
}

// Takes the events later than fired_ and no later than `time`, so one on the boundary of two steps
// fires once: with steps ending at 0.2 and 0.5, an event at 0.2 belongs to the first.
bool Animator::fireEventsUpTo(float time) {
  const std::vector<AnimationEvent>& events = states[static_cast<size_t>(current_)].clip.events;
  std::vector<const AnimationEvent*> due;
  for (const AnimationEvent& e : events)
    if (e.time > fired_ && e.time <= time) due.push_back(&e);
  std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
  // Set before the calls, because a handler that enters a state sets fired_ for the new clip, and
  // that must not be overwritten.
  fired_ = time;
  unsigned serial = serial_;
  Ref<Object> self(&object());
  for (const AnimationEvent* e : due) {
    // The clip may be gone once a handler switches state or destroys the animator's object.
    AnimationEvent event = *e;
    callEvent(event);
    if (serial != serial_ || !self || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::update() { advance(engine().time().deltaTime); }

void Animator::advance(float dt) {
  if (current_ < 0) return;
  const AnimationClip& clip = states[static_cast<size_t>(current_)].clip;
  // A negative product counts as 0, so clips do not run backwards.
  float step = std::max(0.0f, dt * speed * states[static_cast<size_t>(current_)].speed);
  float length = std::max(clip.length, 0.0f);
  time_ += step;
  if (length <= 0) {
    // A pose without duration: it is at its end at once.
    time_ = 0;
    if (!fireEventsUpTo(0)) return;
    passes_ = std::max(passes_, 1);
  } else if (clip.loop) {
    // With length 1, a time_ of 20.3 becomes 1.3: one full pass and the remainder are played, and
    // passes_ grows by 1, not 20.
    if (time_ >= length * kMaxPassesPerStep) time_ = std::fmod(time_, length) + length;
    // From 0.9, a step of 0.3 in a clip of length 1 first fires the events up to 1, then wraps to
    // 0.2. Setting fired_ to -1 lets events at time 0 fire again in the new pass.
    while (time_ >= length) {
      if (!fireEventsUpTo(length)) return;
      time_ -= length;
      fired_ = -1;
      ++passes_;
    }
    if (!fireEventsUpTo(time_)) return;
  } else {
    // Time stays at the end from here on, so an event later than the clip's length is not reached.
    if (time_ >= length) {
      time_ = length;
      passes_ = 1;
    }
    if (!fireEventsUpTo(time_)) return;
  }
  applyPose();
  takeTransition();
}

// Takes at most one transition, the first in list order that holds. In a looping clip, ended stays
// true once the first pass is complete, until a state is entered.
bool Animator::takeTransition() {
  const std::string& state = currentState();
  bool ended = passes_ > 0;
  for (const AnimatorTransition& t : transitions) {
    bool anyState = t.from.empty();
    if (!anyState && t.from != state) continue;
    // From any state, only a trigger may restart the state that is playing.
    if (anyState && t.to == state && t.trigger.empty()) continue;
    if (!t.trigger.empty() && !triggers_.count(t.trigger)) continue;
    if (!t.integer.empty() && getInteger(t.integer) != t.equals) continue;
    bool waitsForEnd = t.exitTime || (t.trigger.empty() && t.integer.empty());
    if (waitsForEnd && !ended) continue;
    int index = indexOf(t.to);
    if (index < 0) {
      reportOnce("no state '" + t.to + "' for a transition");
      continue;
    }
    // Used up only now, so the trigger survives when another condition fails or the target state
    // is unknown.
    if (!t.trigger.empty()) triggers_.erase(t.trigger);
    enter(index, 0);
    return true;
  }
  return false;
}

void Animator::dumpState(nlohmann::json& out) const {
  out["state"] = currentState();
  out["normalizedTime"] = normalizedTime();
}

}  // namespace rd
