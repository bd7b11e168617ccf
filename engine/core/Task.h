// Task<T>: awaitable asynchronous work. A task runs synchronously up to its first wait;
// awaiting a finished task continues inline, a pending one resumes through the main-thread
// queue. Exceptions are stored and rethrown at co_await; one nobody observed is logged.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/ThreadPool.h"

namespace engine {

namespace detail {

struct TaskPromiseBase {
  uint64_t frameId = 0;
  Handle owner{};
  bool hasOwner = false;
};

uint64_t RegisterTaskFrame(std::coroutine_handle<> frame, TaskPromiseBase* promise);
void UnregisterTaskFrame(uint64_t id);
void ResumeTaskFrame(uint64_t id);  // resumes if the frame lives and its owner too; drops it otherwise
void PostTaskResume(uint64_t id);   // resume at the next drain of the main-thread queue
void ScheduleTaskDelay(uint64_t id, int milliseconds);  // resume after real time has passed
void LogUnobservedTaskException(std::exception_ptr e);

struct TaskStateBase : std::enable_shared_from_this<TaskStateBase> {
  bool done = false;
  bool observed = false;
  std::exception_ptr exception;
  std::vector<std::function<void()>> continuations;

  // Continuations hold the state weakly (a pending task dropped by everyone is freed); the posted
  // calls keep it alive until they have run.
  void Finish() {
    done = true;
    auto c = std::move(continuations);
    continuations.clear();
    std::shared_ptr<TaskStateBase> keep = weak_from_this().lock();
    for (auto& f : c) MainThread::Post([keep, f = std::move(f)] { f(); });
  }
  ~TaskStateBase() {
    if (exception && !observed) LogUnobservedTaskException(exception);
  }
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T, class P>
struct TaskReturn {
  void return_value(T v) {
    auto& st = static_cast<P*>(this)->state;
    st->value.emplace(std::move(v));
    st->Finish();
  }
};
template <class P>
struct TaskReturn<void, P> {
  void return_void() { static_cast<P*>(this)->state->Finish(); }
};

}  // namespace detail

template <class T = void>
class Task {
 public:
  using State = detail::TaskState<T>;

  struct promise_type : detail::TaskPromiseBase, detail::TaskReturn<T, promise_type> {
    std::shared_ptr<State> state = std::make_shared<State>();
    promise_type() {
      frameId = detail::RegisterTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this), this);
    }
    ~promise_type() { detail::UnregisterTaskFrame(frameId); }
    Task get_return_object() { return Task(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
      state->exception = std::current_exception();
      state->Finish();
    }
  };

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      static_assert(std::is_base_of_v<detail::TaskPromiseBase, P>, "only a task or routine awaits a task");
      uint64_t id = h.promise().frameId;
      state->continuations.push_back([id] { detail::ResumeTaskFrame(id); });
    }
    T await_resume() {
      state->observed = true;
      if (state->exception) std::rethrow_exception(state->exception);
      if constexpr (!std::is_void_v<T>) return *state->value;
    }
  };

  Task() : state_(MakeDone()) {}
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsCompleted() const { return state_->done; }
  bool IsFaulted() const { return state_->done && state_->exception != nullptr; }
  // The result of a completed task (rethrows its exception).
  decltype(auto) Result() const {
    state_->observed = true;
    if (state_->exception) std::rethrow_exception(state_->exception);
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
  }
  // Runs fn on the main thread once the task has completed (at once when it has).
  void ContinueWith(std::function<void(const Task&)> fn) const {
    if (state_->done) {
      fn(*this);
      return;
    }
    std::weak_ptr<State> weak = state_;
    state_->continuations.push_back([weak, fn = std::move(fn)] {
      if (std::shared_ptr<State> s = weak.lock()) fn(Task(std::move(s)));
    });
  }
  Awaiter operator co_await() const { return Awaiter{state_}; }
  const std::shared_ptr<State>& state() const { return state_; }

  template <class U = T>
  requires(!std::is_void_v<U>) static Task FromResult(U value) {
    auto s = std::make_shared<State>();
    s->value.emplace(std::move(value));
    s->done = true;
    return Task(s);
  }
  static Task FromException(std::exception_ptr e) {
    auto s = std::make_shared<State>();
    s->exception = e;
    s->done = true;
    return Task(s);
  }

 private:
  static std::shared_ptr<State> MakeDone() {
    auto s = std::make_shared<State>();
    if constexpr (std::is_void_v<T>) s->done = true;
    return s;
  }
  std::shared_ptr<State> state_;
};

// Completes a task from outside a coroutine (callbacks, worker results). Main thread only.
template <class T = void>
class TaskSource {
 public:
  using State = detail::TaskState<T>;
  Task<T> task() const { return Task<T>(state_); }
  bool IsDone() const { return state_->done; }
  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) {
    if (state_->done) return;
    state_->value.emplace(std::move(value));
    state_->Finish();
  }
  void SetResult() requires std::is_void_v<T> {
    if (!state_->done) state_->Finish();
  }
  void SetException(std::exception_ptr e) {
    if (state_->done) return;
    state_->exception = e;
    state_->Finish();
  }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Resume at the next frame.
struct Yield {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::PostTaskResume(h.promise().frameId);
  }
  void await_resume() const noexcept {}
};

// Resume once this many milliseconds of real time have passed (0 or less continues inline).
struct Delay {
  int milliseconds;
  bool await_ready() const noexcept { return milliseconds <= 0; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::ScheduleTaskDelay(h.promise().frameId, milliseconds);
  }
  void await_resume() const noexcept {}
};

// Binds the running task to an owner: once the owner is destroyed the task is dropped
// instead of resumed. Usage: co_await engine::BindOwner(this);
struct BindOwner {
  Handle owner;
  explicit BindOwner(const Object* o) : owner(o ? o->handle() : Handle{}) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    h.promise().owner = owner;
    h.promise().hasOwner = true;
    return false;
  }
  void await_resume() const noexcept {}
};

// Runs fn on the shared thread pool; the task completes on the main thread.
template <class F>
auto RunInBackground(F fn) -> Task<std::invoke_result_t<F>> {
  using R = std::invoke_result_t<F>;
  TaskSource<R> source;
  ThreadPool::Shared().Submit([fn = std::move(fn), source]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        fn();
        MainThread::Post([source]() mutable { source.SetResult(); });
      } else {
        R r = fn();
        MainThread::Post([source, r = std::move(r)]() mutable { source.SetResult(std::move(r)); });
      }
    } catch (...) {
      auto e = std::current_exception();
      MainThread::Post([source, e]() mutable { source.SetException(e); });
    }
  });
  return source.task();
}

}  // namespace engine
