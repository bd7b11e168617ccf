// The notification-permission request.
#include "game/ads_analytics/NotiPermission.h"

#include "engine/device/NotificationPermission.h"
#include "game/ads_analytics/AdsManager.h"

// Sets the return-ad block before the permission check, so the block applies even when the
// permission is already granted and no request follows.
void NotiPermission::RequestPermissionNotification() {
  if (AdsManager* m = AdsManager::Instance()) m->CoroutineBlockAdResume();
  RequestPermission();
}

void NotiPermission::RequestPermission() {
  if (!engine::NotificationPermission::IsGranted()) engine::NotificationPermission::Request();
}
