// PathQueue: serialises file operations per path. Jobs queued for one path run one at a time,
// in queue order, on the shared thread pool; a synchronous operation on that path first waits
// for the queued ones, so every path sees its operations in call order.
#pragma once

#include <filesystem>
#include <functional>

namespace engine {

class PathQueue {
 public:
  // Runs job on a worker after every earlier operation on path (thread-safe).
  static void Enqueue(const std::filesystem::path& path, std::function<void()> job);
  // Runs fn on this thread once the path's earlier operations have finished (thread-safe).
  static void RunNow(const std::filesystem::path& path, const std::function<void()>& fn);
  // Blocks until no operation is queued or running on any path (tests, quit).
  static void WaitIdle();
};

}  // namespace engine
