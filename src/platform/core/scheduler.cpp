/*
 * Runs coroutines, named calls and destructions when their moment on the scaled clock in time_
 * comes. A routine runs inside start up to its first wait; arm then notes the frame and wake time,
 * and tick resumes it through step once ready agrees. The entries are owned by routines_, while
 * live_ points into them by id, so finish drops the id at once but leaves the entry for sweep. One
 * tick handles routines first, then calls, then destructions, and time_ has to advance between
 * ticks for suspended routines to go on.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace rd {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
  // finish has already destroyed the handle of a finished entry, so destroying it here again would
  // be undefined behaviour.
  for (auto& e : routines_)
    if (e->handle && !e->running && !e->finished) e->handle.destroy();
  routines_.clear();
  live_.clear();
  calls_.clear();
  destroys_.clear();
}

// The body runs up to its first wait before this returns, so the id may belong to a routine that
// has already ended. Ids count up from 1, which leaves 0 to mean that nothing was started.
RoutineId Scheduler::start(Behaviour* owner, Routine routine) {
  auto handle = routine.release();
  if (!handle) return 0;
  // A routine on an inactive object does not start, as a stopped one would not run.
  if (!owner || !owner->object().activeInHierarchy()) {
    handle.destroy();
    return 0;
  }
  auto entry = std::make_unique<Entry>(Entry{nextId_++, handle, Ref<Behaviour>(owner), time_.frameCount, 0});
  // The entry lives on the heap, so this reference holds even if the routine starts others and
  // routines_ reallocates during step.
  Entry& e = *entry;
  routines_.push_back(std::move(entry));
  live_.emplace(e.id, &e);
  RoutineId id = e.id;
  if (!step(e)) finish(e);  // ended or stopped before its first wait
  return id;
}

bool Scheduler::step(Entry& e) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  // An exception that escaped the routine is logged here and ends that routine alone; the caller
  // then has to call finish, as after any false result.
  if (auto err = e.handle.promise().error) {
    e.handle.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      logLine(std::string("Routine failed: ") + ex.what());
    } catch (...) {
      logLine("Routine failed");
    }
    return false;
  }
  if (e.cancelled || e.handle.done()) return false;
  arm(e);
  return true;
}

void Scheduler::arm(Entry& e) {
  e.frame = time_.frameCount;
  const RoutineWait& w = e.handle.promise().wait;
  // A wait of 0.5 seconds begun at time 10 gives 10.5. The other kinds of wait do not use wakeAt.
  e.wakeAt = w.kind == RoutineWait::Kind::Seconds ? time_.time + w.seconds : 0;
}

bool Scheduler::ready(const Entry& e) const {
  if (time_.frameCount <= e.frame) return false;  // never twice in the frame that suspended it
  const RoutineWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::Seconds: return time_.time >= e.wakeAt;
    // An id that is not in live_ counts as ended, so waiting for a routine that has already
    // finished lasts just until the next frame.
    case RoutineWait::Kind::Routine: return !running(w.routine);
    default: return true;
  }
}

// A second call does nothing. The entry stays in routines_, so the pointers in tick's due list
// remain valid until sweep.
void Scheduler::finish(Entry& e) {
  if (e.finished) return;
  if (e.handle) e.handle.destroy();
  e.finished = true;
  live_.erase(e.id);
}

void Scheduler::sweep() {
  std::erase_if(routines_, [this](auto& e) {
    if (e->cancelled && !e->running) finish(*e);
    return e->finished;
  });
}

bool Scheduler::running(RoutineId id) const {
  auto it = live_.find(id);
  return it != live_.end() && !it->second->cancelled;
}

void Scheduler::stop(RoutineId id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  Entry& e = *it->second;
  // A routine stopping itself finishes when it next waits; its frame is never destroyed under it.
  if (e.running) e.cancelled = true;
  else finish(e);
}

void Scheduler::stopOwnedBy(const Behaviour* owner) {
  for (size_t i = routines_.size(); i-- > 0;) {
    Entry& e = *routines_[i];
    // An entry whose owner no longer exists passes this test too, so it is stopped along with the
    // owner's own.
    if (e.finished || (e.owner.get() != owner && e.owner)) continue;
    if (e.running) e.cancelled = true;
    else finish(e);
  }
}

void Scheduler::stopOnObject(const Object* object) {
  for (size_t i = routines_.size(); i-- > 0;) {
    Entry& e = *routines_[i];
    Behaviour* b = e.owner.get();
    if (e.finished || (b && &b->object() != object)) continue;
    if (e.running) e.cancelled = true;
    else finish(e);
  }
}

void Scheduler::invoke(Behaviour* owner, std::string method, float seconds) {
  // A negative delay counts as zero. A zero-delay call made by a routine during tick still runs in
  // that tick, while one made by a delayed call waits for the next.
  calls_.push_back({Ref<Behaviour>(owner), std::move(method), time_.time + std::max(0.0f, seconds)});
}

void Scheduler::cancelInvoke(const Behaviour* owner, std::string_view method) {
  std::erase_if(calls_, [&](const Call& c) {
    return c.owner.get() == owner && (method.empty() || c.method == method);
  });
}

bool Scheduler::isInvoking(const Behaviour* owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner.get() == owner && (method.empty() || c.method == method);
  });
}

void Scheduler::destroyLater(Object* object, float seconds) {
  destroys_.push_back({Ref<Object>(object), {}, time_.time + seconds});
}

void Scheduler::destroyLater(Component* component, float seconds) {
  destroys_.push_back({{}, Ref<Component>(component), time_.time + seconds});
}

void Scheduler::tick() {
  // Routines: entries stay put until the sweep, so those started or stopped while one runs are
  // handled; a routine started during the tick waits for the next one.
  std::vector<Entry*> due;
  // Readiness is settled before anything resumes, so a routine waiting for one that ends in this
  // tick goes on in the next.
  for (auto& e : routines_)
    if (!e->finished && !e->cancelled && ready(*e)) due.push_back(e.get());
  for (Entry* e : due) {
    // A routine resumed earlier in this loop may have stopped this one.
    if (e->finished || e->cancelled) continue;
    if (!e->owner || !step(*e)) finish(*e);
  }
  sweep();

  // Delayed calls that are due, in the order they were asked for.
  std::vector<Call> calls;
  // Due calls move to a local list first, because a called method may add to calls_ or cancel from
  // it while the loop runs.
  std::erase_if(calls_, [&](Call& c) {
    if (time_.time < c.at) return false;
    calls.push_back(std::move(c));
    return true;
  });
  for (auto& c : calls)
    if (Behaviour* b = c.owner.get()) callMethod(*b, c.method);

  std::vector<LateDestroy> doomed;
  std::erase_if(destroys_, [&](LateDestroy& d) {
    if (time_.time < d.at) return false;
    doomed.push_back(d);
    return true;
  });
  for (auto& d : doomed) {
    // The reference is read just before use, so a target that is already gone is skipped.
    if (Object* o = d.object.get()) o->scene().destroy(o);
    if (Component* c = d.component.get()) c->scene().destroy(c);
  }
}

}  // namespace rd
