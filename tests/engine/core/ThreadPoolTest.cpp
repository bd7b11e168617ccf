#include "engine/core/ThreadPool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

TEST(ThreadPool, RunsEveryJobAndDrainsTheQueueBeforeJoining) {
  std::atomic<int> ran{0};
  {
    engine::ThreadPool pool(3);
    for (int i = 0; i < 200; ++i) pool.Submit([&] { ran.fetch_add(1); });
  }
  EXPECT_EQ(ran.load(), 200);
}

TEST(ThreadPool, AJobThatThrowsDoesNotStopItsWorker) {
  engine::ThreadPool pool(1);
  pool.Submit([] { throw std::runtime_error("bad job"); });
  std::promise<void> after;
  pool.Submit([&] { after.set_value(); });
  EXPECT_EQ(after.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

// A child forked while the shared pool has workers still gets its jobs run.
TEST(ThreadPool, TheSharedPoolRunsJobsInAForkedChild) {
  std::promise<void> warm;
  engine::ThreadPool::Shared().Submit([&] { warm.set_value(); });
  ASSERT_EQ(warm.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  // The worker still frees the job after it signalled; a fork in that moment can leave the
  // child an allocator locked by a thread it does not have (seen with the sanitizers' allocator).
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::atomic<int> ran{0};
    for (int i = 0; i < 8; ++i) engine::ThreadPool::Shared().Submit([&] { ran.fetch_add(1); });
    for (int i = 0; i < 500 && ran.load() < 8; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::_exit(ran.load() == 8 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::promise<void> still;
  engine::ThreadPool::Shared().Submit([&] { still.set_value(); });
  EXPECT_EQ(still.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the parent's pool";
}

}  // namespace
