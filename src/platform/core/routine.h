#pragma once
// Timed routines: C++20 coroutines that wait for scaled game time or the next frame.
//
//   Routine Fader::fade() {
//     co_await seconds(2);
//     co_await nextFrame();
//   }
//   startRoutine(fade());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace rd {

using RoutineId = uint64_t;

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Routine };
  Kind kind = Kind::None;
  float seconds = 0;       // scaled seconds to wait
  RoutineId routine = 0;   // another routine to wait for
};

class Routine {
public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Routines start suspended; the scheduler runs them to their first wait.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

private:
  Handle handle_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Waits `s` seconds of scaled game time (time scale 0 holds it).
inline WaitAwaiter seconds(float s) { return {{RoutineWait::Kind::Seconds, s, 0}}; }
// Waits until the next frame.
inline WaitAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0, 0}}; }
// Waits until another routine has ended (or was stopped).
inline WaitAwaiter routineEnded(RoutineId id) { return {{RoutineWait::Kind::Routine, 0, id}}; }

}  // namespace rd
