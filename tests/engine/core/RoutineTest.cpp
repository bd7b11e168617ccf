// Routines and tasks: eager start, waits on scaled and real time, stops, nesting, tasks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Routine;

// Overrides no hook; it is only there to own routines.
struct Host : engine::Script {};

class Routines : public ::testing::Test {
 protected:
  Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
  engine::testing::Harness h;
  std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>* log) {
  log->push_back("begin");
  co_await engine::WaitForSeconds{0.0f};  // a zero wait continues inline
  log->push_back("after zero");
  co_await engine::WaitForNextFrame{};
  log->push_back("next frame");
  co_await engine::WaitForEndOfFrame{};
  log->push_back("end of frame");
}

TEST_F(Routines, RunEagerlyUpToTheFirstWait) {
  Host* host = MakeHost();
  host->StartCoroutine(Steps(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "after zero"}));
  // One frame is enough to finish the routine: the next-frame wait ends in the middle of the frame
  // and the end-of-frame wait at its close.
  h.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "after zero", "next frame", "end of frame"}));
  EXPECT_EQ(host->runningRoutines(), 0u);
}

Routine WaitScaled(bool* done, float s) {
  co_await engine::WaitForSeconds{s};
  *done = true;
}
Routine WaitReal(bool* done, float s) {
  co_await engine::WaitForSecondsRealtime{s};
  *done = true;
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
  Host* host = MakeHost();
  bool scaled = false, real = false;
  host->StartCoroutine(WaitScaled(&scaled, 0.5f));
  host->StartCoroutine(WaitReal(&real, 0.5f));
  engine::Time::SetTimeScale(0.0f);
  // Two real seconds end the 0.5 s real-time wait, but at scale zero they add nothing to the
  // scaled one.
  h.Seconds(2.0f);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  engine::Time::SetTimeScale(1.0f);
  // The frozen time has not counted: 0.45 s is still short of 0.5 s, and with the next 0.1 s the
  // sum is 0.55 s.
  h.Seconds(0.45f);
  EXPECT_FALSE(scaled);
  h.Seconds(0.1f);
  EXPECT_TRUE(scaled);
}

// Counts before it waits, so n is 1 as soon as the routine is started and grows by 1 a frame.
Routine Forever(int* n) {
  for (;;) {
    ++*n;
    co_await engine::WaitForNextFrame{};
  }
}

TEST_F(Routines, StopOnDeactivationAndRefuseOnInactiveObject) {
  Host* host = MakeHost();
  int n = 0;
  host->StartCoroutine(Forever(&n));
  h.Frames(2);
  EXPECT_EQ(n, 3);
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  h.Frames(2);
  EXPECT_EQ(n, 3);  // the routine ended with the deactivation
  host->gameObject().SetActive(false);
  auto handle = host->StartCoroutine(Forever(&n));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning,
                               "Coroutine couldn't be started because the game object 'Host' is inactive!"));
}

TEST_F(Routines, StopByHandleAndStopAll) {
  Host* host = MakeHost();
  int a = 0, b = 0;
  auto ha = host->StartCoroutine(Forever(&a));
  host->StartCoroutine(Forever(&b));
  // a was counted once at its start and stays at 1; b goes on to 1 + 2 = 3 until everything is
  // stopped.
  host->StopCoroutine(ha);
  EXPECT_FALSE(ha.IsRunning());
  h.Frames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  host->StopAllCoroutines();
  h.Frames(2);
  EXPECT_EQ(b, 3);
}

// Called with the handle of the routine that awaits it, so stopping that one has to end this one
// too. The second increment still runs, the third does not.
Routine StopsItself(Host* host, engine::RoutineHandle* self, int* n) {
  ++*n;
  host->StopCoroutine(*self);  // deferred until this routine suspends
  ++*n;
  co_await engine::WaitForNextFrame{};
  ++*n;
}

TEST_F(Routines, StoppingFromInsideTakesEffectAtTheNextSuspension) {
  Host* host = MakeHost();
  int n = 0;
  engine::RoutineHandle handle;
  // Start once to learn the handle, then again with it bound.
  struct Starter {
    static Routine Wrap(Host* host, engine::RoutineHandle* self, int* n) {
      // Routines run at once up to their first wait, before StartCoroutine has returned the
      // handle. Without this wait the inner routine would read a handle that is still empty.
      co_await engine::WaitForNextFrame{};
      co_await StopsItself(host, self, n);
    }
  };
  handle = host->StartCoroutine(Starter::Wrap(host, &handle, &n));
  h.Frames(3);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(handle.IsRunning());
}

Routine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await engine::WaitForNextFrame{};
  log->push_back("child end");
}
Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent start");
  // The child runs at once inside the parent, and when it ends the parent goes on in the same
  // frame.
  co_await Child(log);
  log->push_back("parent end");
}
Routine Throws() {
  // Makes the throw happen inside a frame rather than inside StartCoroutine.
  co_await engine::WaitForNextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(Routines, NestedRoutinesAndExceptions) {
  Host* host = MakeHost();
  host->StartCoroutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  h.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
  host->StartCoroutine(Throws());
  h.Frame();
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Coroutine of Host on 'Host': boom"));
  EXPECT_EQ(host->runningRoutines(), 0u);
}

TEST_F(Routines, WaitUntilIsFirstCheckedNextFrame) {
  Host* host = MakeHost();
  // True from the start, so only the rule that the first check waits for a frame keeps done false
  // at first.
  bool flag = true;
  bool done = false;
  struct R {
    static Routine Run(bool* flag, bool* done) {
      co_await engine::WaitUntil{[flag] { return *flag; }};
      *done = true;
    }
  };
  host->StartCoroutine(R::Run(&flag, &done));
  EXPECT_FALSE(done);
  h.Frame();
  EXPECT_TRUE(done);
}

TEST_F(Routines, InvokeUsesScaledTimeAndEndsWithItsComponent) {
  Host* host = MakeHost();
  int calls = 0;
  host->Invoke([&] { ++calls; }, 0.5f);
  host->InvokeRepeating([&] { calls += 10; }, 0.0f, 1.0f);
  // After 0.6 s the single call has added 1 and the repeating one 10 at time zero; its next turn
  // at 1.0 s is prevented by the destroy.
  h.Seconds(0.6f);
  EXPECT_EQ(calls, 11);
  engine::DestroyImmediate(&host->gameObject());
  h.Seconds(2.0f);
  EXPECT_EQ(calls, 11);
}

// ---- tasks

engine::Task<int> Immediate() { co_return 7; }
engine::Task<int> AfterFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::Yield{};
  co_return frames * 10;
}
engine::Task<> Chain(std::vector<std::string>* log) {
  log->push_back("chain start");
  // A finished task hands over its result without suspending, so the next mark is already there
  // when the call to Chain returns.
  int a = co_await Immediate();
  log->push_back("inline " + std::to_string(a));
  int b = co_await AfterFrames(2);
  log->push_back("resumed " + std::to_string(b));
}

TEST_F(Routines, TasksRunEagerlyAndContinueInlineWhenDone) {
  auto t = Chain(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"chain start", "inline 7"}));
  EXPECT_FALSE(t.IsCompleted());
  h.Frames(2);
  EXPECT_EQ(log.size(), 2u);  // resumed through the main-thread queue, a frame after completion
  h.Frame();
  EXPECT_EQ(log.back(), "resumed 20");
  EXPECT_TRUE(t.IsCompleted());
}

TEST_F(Routines, ContinuationsRunAfterTheSourceIsGoneAndNeverKeepAPendingTaskAlive) {
  int seen = 0;
  {
    engine::TaskSource<int> source;
    source.task().ContinueWith([&seen](const engine::Task<int>& t) { seen = t.Result(); });
    source.SetResult(5);
  }  // nobody holds the task now; the posted continuation still runs
  h.Frame();
  EXPECT_EQ(seen, 5);

  // Weak, so that the test itself does not keep the state alive. A continuation that held the
  // state in turn would keep it from expiring.
  std::weak_ptr<engine::TaskSource<int>::State> pending;
  {
    engine::TaskSource<int> never;
    pending = never.task().state();
    never.task().ContinueWith([&seen](const engine::Task<int>&) { seen = -1; });
  }
  EXPECT_TRUE(pending.expired());  // freed with its source, continuation and all
  h.Frame();
  EXPECT_EQ(seen, 5);
}

// Yields first, so the exception arises in a later frame and has to be carried by the task to
// whoever awaits it.
engine::Task<int> Fails() {
  co_await engine::Yield{};
  throw std::runtime_error("task failed");
}

TEST_F(Routines, TaskExceptionsRethrowAtAwaitAndUnobservedOnesAreLogged) {
  std::string caught;
  struct R {
    static Routine Run(std::string* caught) {
      try {
        co_await Fails();
      } catch (const std::exception& e) {
        *caught = e.what();
      }
    }
  };
  MakeHost()->StartCoroutine(R::Run(&caught));
  { auto ignored = Fails(); }  // nobody awaits this one
  h.Frames(3);
  EXPECT_EQ(caught, "task failed");
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Unobserved task exception: task failed"));
}

TEST_F(Routines, DelayUsesRealTimeAndBackgroundWorkCompletesOnTheMainThread) {
  bool delayed = false;
  struct T {
    static engine::Task<> Run(bool* flag) {
      co_await engine::Delay{100};
      *flag = true;
    }
  };
  T::Run(&delayed);
  engine::Time::SetTimeScale(0.0f);
  // At scale zero only real time can end the delay: 0.05 s is less than its 100 ms, 0.15 s is
  // more.
  h.Seconds(0.05f);
  EXPECT_FALSE(delayed);
  h.Seconds(0.1f);
  EXPECT_TRUE(delayed);

  auto work = engine::RunInBackground([] { return std::string("from worker"); });
  // The sleep gives the worker wall time and the frame lets the main thread take over the result.
  // The limit of 500 rounds, about a second of sleep, keeps a lost result from hanging the test.
  for (int i = 0; i < 500 && !work.IsCompleted(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h.Frame();
  }
  ASSERT_TRUE(work.IsCompleted());
  EXPECT_EQ(work.Result(), "from worker");
}

TEST_F(Routines, TaskBoundToAnOwnerIsDroppedOnceTheOwnerIsGone) {
  Host* host = MakeHost();
  bool resumed = false;
  struct T {
    static engine::Task<> Run(Host* owner, bool* flag) {
      co_await engine::BindOwner(owner);
      // The task is suspended here when the owner is destroyed, and the line after it must never
      // run.
      co_await engine::Yield{};
      *flag = true;
    }
  };
  T::Run(host, &resumed);
  engine::DestroyImmediate(&host->gameObject());
  h.Frames(2);
  EXPECT_FALSE(resumed);
}

}  // namespace
