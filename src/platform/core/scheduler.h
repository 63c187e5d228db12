#pragma once
// Timed routines, delayed calls by method name and delayed destruction, all in scaled time.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace rd {

class Behaviour;
class Component;
class Object;
struct Time;

class Scheduler {
public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  RoutineId start(Behaviour* owner, Routine routine);
  void stop(RoutineId id);
  void stopOwnedBy(const Behaviour* owner);
  void stopOnObject(const Object* object);
  bool running(RoutineId id) const;
  size_t routineCount() const { return live_.size(); }

  void invoke(Behaviour* owner, std::string method, float seconds);
  void cancelInvoke(const Behaviour* owner, std::string_view method);
  bool isInvoking(const Behaviour* owner, std::string_view method) const;

  void destroyLater(Object* object, float seconds);
  void destroyLater(Component* component, float seconds);

  // Resumes routines whose wait is over, makes due calls and due destructions. Once a frame.
  void tick();
  // Drops everything (engine shutdown).
  void clear();

private:
  struct Entry {
    RoutineId id;
    Routine::Handle handle;
    Ref<Behaviour> owner;
    long frame;      // frame of the last suspension
    double wakeAt;   // scaled time, for seconds waits
    bool running = false;
    bool cancelled = false;
    bool finished = false;  // its frame is gone; the entry leaves the list at the end of the tick
  };
  struct Call {
    Ref<Behaviour> owner;
    std::string method;
    double at;
  };
  struct LateDestroy {
    Ref<Object> object;
    Ref<Component> component;
    double at;
  };
  // Runs one routine to its next wait; false when it ended.
  bool step(Entry& e);
  bool ready(const Entry& e) const;
  void arm(Entry& e);
  void finish(Entry& e);
  // Drops the finished entries, and the cancelled ones that are not running.
  void sweep();

  const Time& time_;
  RoutineId nextId_ = 1;
  std::vector<std::unique_ptr<Entry>> routines_;  // in the order they started
  std::unordered_map<RoutineId, Entry*> live_;    // the unfinished ones by id
  std::vector<Call> calls_;
  std::vector<LateDestroy> destroys_;
};

}  // namespace rd
