// The stop-time play-time log.
#include "game/ads_analytics/sdk/PlayTimeCheckService.h"

#include <atomic>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/DataWrapper.h"
#include "game/ads_analytics/sdk/StopPostStore.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZTime.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

namespace {
// Measures the time played between a start or continue and the next stop, and posts it at that
// stop. Init sets both times to the same second; afterwards each continue moves startTime, while
// sessionStartTime stays. They are atomic so that event handlers and getters can share them
// without a lock.
struct PlayTime {
  std::atomic<int64_t> startTime{0};
  std::atomic<int64_t> sessionStartTime{0};
};
PlayTime& S() { return ZRun::Current().Get<PlayTime>(); }
}  // namespace

void PlayTimeCheckService::Init() {
  const int64_t now = ZTime::CurrentTimeSec();
  S().startTime = now;
  S().sessionStartTime = now;
  ZGameObj::OnGameContinue().Add([] { S().startTime = ZTime::CurrentTimeSec(); });
  ZGameObj::OnGameStop().Add([] {
    // Started at 1000, a stop at 1060 logs 60; a continue at 1100 and a stop at 1130 log 30, so
    // the pause is not counted.
    auto envelope = std::make_shared<DataWrapper>(
        ZSessionLog("USER_TOTAL_TIME", double(ZTime::CurrentTimeSec() - S().startTime.load()), 0));
    StopPostStore::Start(StopPostStore::Kind::Log, {envelope}, "The play time log");
  });
}

int64_t PlayTimeCheckService::SessionStartTime() { return S().sessionStartTime.load(); }
int64_t PlayTimeCheckService::StartTime() { return S().startTime.load(); }

}  // namespace Zelmar::ZelmarAnalytics
