// NotificationPermission: the permission to post notifications. The desktop has no dialog: a
// request is recorded and answered as scripted (granted by default). Main thread.
#pragma once

#include <functional>

namespace engine {

class NotificationPermission {
 public:
  static bool IsGranted();
  // Asks for the permission; done (optional) receives the answer on the main thread.
  static void Request(std::function<void(bool granted)> done = {});
  static int RequestCount();  // requests made in this run

  static void SetGranted(bool granted);      // the current state
  static void SetRequestAnswer(bool grant);  // what the next requests answer
};

}  // namespace engine
