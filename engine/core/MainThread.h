// The main-thread queue: any thread posts an action; the runtime runs it at the start of a frame.
#pragma once

#include <functional>

namespace engine {

class MainThread {
 public:
  // Queue an action for the current runtime's main thread (thread-safe). Without a runtime the
  // action is dropped.
  static void Post(std::function<void()> action);
  static bool IsMainThread();
  static void MarkCurrentThreadAsMain();  // the thread that created the runtime
};

}  // namespace engine
