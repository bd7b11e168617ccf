// Routine: a coroutine started on a Script, stepped by the frame loop. It runs
// synchronously up to its first wait. Waits are values: co_await WaitForSeconds(1.5f).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Task.h"

namespace engine {

// Lets a script function pause at a wait and go on in a later frame. A wait awaited in a Routine
// body passes through the promise's await_transform, which pairs it with the shared RoutineState;
// suspending then hands the frame and the wait to the scheduler. A nested Routine borrows its
// parent's state, so a whole chain waits as one, and control climbs back through the continuation
// as each frame ends. The root promise needs its state set before the body first resumes, since
// the waits copy that pointer. RoutineHandle observes the state without keeping it alive.
class Script;

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
  float seconds;  // scaled time; stands still at time scale 0
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;  // first checked at the next frame
};
struct WaitWhile {
  std::function<bool()> predicate;
};

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, While, EndOfFrame, External };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the frame to resume
  Script* owner = nullptr;
  Handle ownerHandle{};
  WaitKind wait = WaitKind::None;
  double target = 0.0;
  uint64_t frame = 0;
  std::function<bool()> predicate;
  std::exception_ptr exception;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, WaitKind kind, double amount,
                    std::function<bool()> predicate = {});
void ResumeRoutineFromTask(const std::weak_ptr<RoutineState>& state);  // runs from the main-thread queue

struct RoutineWait {
  RoutineState* state;
  WaitKind kind;
  double amount = 0.0;
  std::function<bool()> predicate = {};
  // A timed wait of zero or less does not suspend: WaitForSeconds(0) goes straight on in the same
  // step. Kinds without a time also carry amount 0.0, so the kind is tested first; otherwise
  // WaitForNextFrame would never wait.
  bool await_ready() const noexcept {
    return (kind == WaitKind::Seconds || kind == WaitKind::Realtime) && amount <= 0.0;
  }
  void await_suspend(std::coroutine_handle<> h) { SuspendRoutine(state, h, kind, amount, std::move(predicate)); }
  void await_resume() const noexcept {}
};

template <class T>
struct RoutineTaskWait {
  RoutineState* state;
  Task<T> task;
  bool await_ready() const noexcept { return task.IsCompleted(); }
  void await_suspend(std::coroutine_handle<> h) {
    // The wait is recorded as External before the continuation is queued, because
    // ResumeRoutineFromTask ignores a routine in any other kind of wait.
    SuspendRoutine(state, h, WaitKind::External, 0.0);
    // The task may outlast the routine, so its continuation holds a weak pointer and does nothing
    // once the state is gone.
    std::weak_ptr<RoutineState> weak = state->weak_from_this();
    task.state()->continuations.push_back([weak] { ResumeRoutineFromTask(weak); });
  }
  T await_resume() {
    // Set before the rethrow, so that a failed task counts as observed too.
    task.state()->observed = true;
    if (task.state()->exception) std::rethrow_exception(task.state()->exception);
    if constexpr (!std::is_void_v<T>) return *task.state()->value;
  }
};

}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // The body does not start at creation; this leaves time to put the state into the promise
    // before the first co_await reads it.
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() const noexcept { return false; }
      // Jumps straight into the awaiting parent, or back to whoever resumed the chain when there
      // is none. The finished frame stays suspended, so its exception can still be read until the
      // owner destroys it.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() const noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      exception = std::current_exception();
      // A nested routine keeps its exception for the parent's await_resume to rethrow; a root has
      // no parent, so its exception goes to the shared state.
      if (!continuation && state) state->exception = exception;
    }

    detail::RoutineWait await_transform(WaitForNextFrame) { return {state, detail::WaitKind::NextFrame}; }
    detail::RoutineWait await_transform(Yield) { return {state, detail::WaitKind::NextFrame}; }
    detail::RoutineWait await_transform(WaitForEndOfFrame) { return {state, detail::WaitKind::EndOfFrame}; }
    detail::RoutineWait await_transform(WaitForSeconds w) { return {state, detail::WaitKind::Seconds, w.seconds}; }
    detail::RoutineWait await_transform(WaitForSecondsRealtime w) {
      return {state, detail::WaitKind::Realtime, w.seconds};
    }
    // Delay counts in real time, unaffected by the time scale: 250 milliseconds become a Realtime
    // wait of 0.25 seconds.
    detail::RoutineWait await_transform(Delay d) {
      return {state, detail::WaitKind::Realtime, d.milliseconds / 1000.0};
    }
    detail::RoutineWait await_transform(WaitUntil w) {
      return {state, detail::WaitKind::Until, 0.0, std::move(w.predicate)};
    }
    detail::RoutineWait await_transform(WaitWhile w) {
      return {state, detail::WaitKind::While, 0.0, std::move(w.predicate)};
    }
    template <class T>
    detail::RoutineTaskWait<T> await_transform(Task<T> task) {
      return {state, std::move(task)};
    }
    // Passed through unchanged, so the Routine's own await methods below do the work.
    Routine&& await_transform(Routine&& nested) { return std::move(nested); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting another routine runs it inline up to its first wait; the caller resumes when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  // The child shares the parent's state, so its waits suspend the whole chain. If A awaits B and B
  // waits a second, the leaf is B's frame; when B ends, its Final step resumes A.
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
    h_.promise().state = parent.promise().state;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().exception) std::rethrow_exception(h_.promise().exception);
  }

  // Hands the frame over: the destructor no longer destroys it, so the caller must.
  std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  std::coroutine_handle<promise_type> h_;
};

// A started routine; empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
  }
  // Stays true after the routine has finished for as long as its state exists; IsRunning is the
  // stricter test.
  explicit operator bool() const { return !state_.expired(); }
  std::shared_ptr<detail::RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
