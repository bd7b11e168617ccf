// NotiPermission: asks once for the notification permission, blocking the return ad first.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class NotiPermission : public SingletonDontDestroy<NotiPermission> {
  QUIMBEL_COMPONENT(NotiPermission, engine::Script)
 public:
  void RequestPermissionNotification();  // blocks the return ad (200 frames), then requests

 private:
  void RequestPermission();  // only when not granted yet
};
