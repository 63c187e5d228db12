#pragma once
// Plays animation clips on an object and its children through named states. Other behaviours play
// a state by name, set triggers and integer parameters that the transitions test, and change the
// speed. Clip events call registered methods of the behaviours on the animator's object, once per
// pass of the clip (a one-shot effect removing itself on its last frame, a stickman waking up).
//   "Animator": {"defaultState": "idle",
//     "states": [{"name": "idle", "clip": {...}}, {"name": "Eat", "clip": {...}, "speed": 2}],
//     "transitions": [{"from": "idle", "to": "Eat", "integer": "state", "equals": 1},
//                     {"from": "Eat", "to": "idle", "exitTime": true},
//                     {"to": "Gone", "trigger": "StarDisappear"}]}
#include "platform/core/registry.h"
#include "platform/render/animation_clip.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rd {

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;  // times the animator's speed
  static void describe(RecordBuilder<AnimatorState>& r);
};

// Taken when every condition it names holds; one that names none waits for the clip's end.
struct AnimatorTransition {
  std::string from;     // a state's name; empty: from any state
  std::string to;
  std::string trigger;  // this trigger is set (taking the transition uses it up)
  std::string integer;  // this integer parameter equals `equals`
  int equals = 0;
  bool exitTime = false;  // the state's clip has played to its end
  static void describe(RecordBuilder<AnimatorTransition>& r);
};

class Animator : public Component {
public:
  static void describe(TypeBuilder<Animator>& t);

  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state
  float speed = 1;           // 2 plays twice as fast

  // Switches to `state`; playing the state already playing changes nothing.
  void play(const std::string& state);
  // Switches to `state` at `normalizedTime` (0 start, 1 end), restarting it if it is playing.
  void play(const std::string& state, float normalizedTime);
  void setTrigger(const std::string& name) { triggers_.insert(name); }
  void resetTrigger(const std::string& name) { triggers_.erase(name); }
  void setInteger(const std::string& name, int value) { integers_[name] = value; }
  int getInteger(const std::string& name) const;

  // Empty before the first state starts.
  const std::string& currentState() const;
  // Seconds into the current pass of the current state's clip.
  float stateTime() const { return time_; }
  // The fraction of the clip played: a looping clip adds the passes completed, a one-shot stops at 1.
  float normalizedTime() const;

  void onEnable() override;
  void update() override;
  void dumpState(nlohmann::json& out) const override;

  // Moves the animation on by `dt` seconds of game time (update does it with the frame time).
  void advance(float dt);

private:
  int indexOf(const std::string& state) const;
  void enter(int index, float normalizedTime);
  void resolveTargets();
  void applyPose();
  // Fires the events after the last fired time up to `time`; false if one of them changed state.
  bool fireEventsUpTo(float time);
  void callEvent(const AnimationEvent& event);
  bool takeTransition();
  void reportOnce(const std::string& message);

  int current_ = -1;
  unsigned serial_ = 0;  // counts state entries, so an event that switches state is noticed
  float time_ = 0;
  float fired_ = -1;     // events up to this time of the current pass have fired
  int passes_ = 0;
  std::vector<Ref<Object>> targets_;  // one per track of the current clip
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, int, std::less<>> integers_;
  std::set<std::string> reported_;
};

}  // namespace rd
