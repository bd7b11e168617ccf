// The SDK's load-time hooks.
#include "game/ads_analytics/sdk/ZelmarHooks.h"

#include "game/ads_analytics/sdk/AnalyticConfig.h"
#include "game/ads_analytics/sdk/CorePopupForceUpdate.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/PlayTimeCheckService.h"
#include "game/ads_analytics/sdk/RetentionCheckService.h"
#include "game/ads_analytics/sdk/StopPostStore.h"
#include "game/ads_analytics/sdk/ZAction.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZFile.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"
#include "game/ads_analytics/sdk/ZThreadService.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"

namespace Zelmar::ZelmarCore::ZelmarHooks {

void BeforeSplash() {
  ZFile::OnStart();
  ZDeviceInfoRepo::Init();
}

void BeforeFirstScene() { ZelmarMain::Init(); }

void AfterFirstScene() {
  ZThreadService::Init();
  ZAction::InitZAction();
  ZPlayerInfoRepo::Init();
  // The log queue starts with the run, not with its first log, so logs saved by an earlier run
  // are sent even when this one logs nothing.
  ZelmarAnalytics::LogSendService::Instance();
  ZelmarAnalytics::StopPostStore::SendKept();
  ZelmarAnalytics::PlayTimeCheckService::Init();
  ZelmarAnalytics::RetentionCheckService::Init();
  AnalyticConfigs::AssignEvent();
  CorePopupForceUpdate::Init();
}

}  // namespace Zelmar::ZelmarCore::ZelmarHooks
