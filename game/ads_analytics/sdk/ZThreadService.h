// ZThreadService: the main-thread id and the queue of actions that must run on the main thread,
// pumped one per frame. It is the SDK's one pioneer service (told before the game continues).
#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "game/ads_analytics/sdk/ZServices.h"

namespace Zelmar::ZelmarCore {

class MainThreadAction;

class ZThreadService : public IPioneerService {
 public:
  void OnPreContinue() override;  // records the current thread as the main thread again

  static void Init();  // records the main thread and subscribes the pump to the frame event
  static std::optional<std::thread::id> MainThreadId();
  static bool IsMainThread();
  static void Post(std::shared_ptr<MainThreadAction> action);
  static void PumpOnce();  // runs at most one queued action
  static std::size_t PendingActions();
};

}  // namespace Zelmar::ZelmarCore
