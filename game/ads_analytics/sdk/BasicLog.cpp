// The common part of the SDK's logs.
#include "game/ads_analytics/sdk/BasicLog.h"

#include <cmath>
#include <limits>

#include "game/ads_analytics/sdk/DataWrapper.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/RetentionCheckService.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"
#include "game/ads_analytics/sdk/ZTime.h"
#include "game/ads_analytics/sdk/ZelmarAdvertisingId.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

// Builds the fields that the SDK's logs share and passes finished logs to the send queue. The
// constructor takes a snapshot of app, player and device values, ToJson writes that snapshot after
// the kind's own fields, and Send wraps the log in an envelope for LogSendService. WholeSeconds is
// a separate helper that turns a span into an int without an out-of-range cast.
int WholeSeconds(double seconds) {
  // This test comes first because NaN fails both range comparisons below and would reach the cast.
  // Positive infinity also gives the smallest int, while a large finite span such as 1e12 gives
  // 2147483647.
  if (std::isnan(seconds) || std::isinf(seconds)) return std::numeric_limits<int>::min();
  double whole = std::trunc(seconds);
  // Casting a double outside the int range is undefined behaviour, so both ends are clamped before
  // the cast. Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(whole);
}

// Values are read once, here, so a level or ad count that changes later does not alter this log.
// Constructing a log also advances the apiId counter, even if the log is never sent.
BasicLog::BasicLog(const std::string& className) {
  uuid = NewGuid();
  appVersion = ZDeviceInfoRepo::AppVersion();
  abTestingValue = ZelmarConfig::AbTestingString();
  abTestingVariable = ZelmarConfig::RunningAbTesting();
  accountId = ZPlayerInfoRepo::AccountID();
  installVersion = ZPlayerInfoRepo::InstallVersion();
  installDay = ZTime::DateToString(RetentionCheckService::FirstLoginDate());
  retentionDay = RetentionCheckService::Retention();
  deviceId = ZDeviceInfoRepo::DeviceId();
  gameId = ZDeviceInfoRepo::PackageName();
  gameName = ZDeviceInfoRepo::GameName();
  platform = ZDeviceInfoRepo::Platform();
  level = ZPlayerInfoRepo::MaxPassedLevel();
  sdkVersion = "2.3.0";
  // CreatedTime returns this value and the envelope uses it as clientSendTime, so the service
  // receives the time the log was created, not the time of the post.
  clientCreateDate = ZTime::CurrentTimeMillis();
  // The sum is made in 64 bits because two int counts can overflow an int: 2000000000 plus
  // 2000000000 is clamped to 2147483647.
  int64_t ads =
      int64_t(ZPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial)) + ZPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
  adCount = int(std::min<int64_t>(ads, std::numeric_limits<int>::max()));
  // Each className has its own counter in the data pool: the first log gets 0, the next 1, and at
  // the largest int the value stays put instead of overflowing.
  apiId = ZDataPool::Instance().Compute<int>(className + "app_id", [](bool has, int v) {
    return has ? (v == std::numeric_limits<int>::max() ? v : v + 1) : 0;
  });
  advertisingId = ZelmarAdvertisingId::zelmarAdvertisingId();
  deviceOs = ZDeviceInfoRepo::DeviceOs();
  deviceName = ZDeviceInfoRepo::DeviceName();
  deviceModel = ZDeviceInfoRepo::DeviceModel();
  screenWidth = ZDeviceInfoRepo::ScreenWidth();
  screenHeight = ZDeviceInfoRepo::ScreenHeight();
  screenDpi = ZDeviceInfoRepo::ScreenDpi();
  deviceGpu = ZDeviceInfoRepo::DeviceGpu();
  deviceCpu = ZDeviceInfoRepo::DeviceCpu();
  language = ZDeviceInfoRepo::Language();
}

// The ordered JSON type keeps insertion order, so the order of these statements is the order of
// the members in the text.
ojson BasicLog::ToJson() const {
  ojson j = ojson::object();
  // Own fields must be written first to lead the output. If a kind uses a common name such as
  // "level", the assignment below replaces its value but keeps its early position.
  WriteOwnFields(j);
  j["uuid"] = uuid;
  j["appVersion$"] = appVersion;
  j["abTestingValue$"] = abTestingValue;
  j["abTestingVariable$"] = abTestingVariable;
  j["accountId$$"] = accountId;
  j["installVersion$"] = installVersion;
  j["installDay$"] = installDay;
  j["retentionDay$"] = retentionDay;
  j["deviceId"] = deviceId;
  j["gameId"] = gameId;
  j["gameName"] = gameName;
  j["platform"] = platform;
  j["level"] = level;
  j["sdkVersion"] = sdkVersion;
  j["clientCreateDate"] = clientCreateDate;
  j["adCount"] = adCount;
  j["apiId"] = apiId;
  j["advertisingId"] = advertisingId;
  // The constructor leaves idFv unset, so it has no value unless other code assigns one.
  j["idFv"] = idFv;
  j["deviceOs"] = deviceOs;
  j["deviceName"] = deviceName;
  j["deviceModel"] = deviceModel;
  j["screenWidth"] = screenWidth;
  j["screenHeight"] = screenHeight;
  j["screenDpi"] = screenDpi;
  j["deviceGpu"] = deviceGpu;
  j["deviceCpu"] = deviceCpu;
  j["language"] = language;
  j["appsflyerId"] = appsflyerId;
  j["appsflyerAdgroupID"] = appsflyerAdgroupID;
  j["appsflyerOrigCost"] = appsflyerOrigCost;
  j["appsflyerAfCostCurrency"] = appsflyerAfCostCurrency;
  j["appsflyerIsFirstLaunch"] = appsflyerIsFirstLaunch;
  j["appsflyerCampaignID"] = appsflyerCampaignID;
  j["appsflyerAfCid"] = appsflyerAfCid;
  j["appsflyerMediaSource"] = appsflyerMediaSource;
  j["appsflyerAdvertisingID"] = appsflyerAdvertisingID;
  j["appsflyerAfStatus"] = appsflyerAfStatus;
  j["appsflyerCostCentsUsd"] = appsflyerCostCentsUsd;
  j["appsflyerAfCostValue"] = appsflyerAfCostValue;
  j["appsflyerAfCostModel"] = appsflyerAfCostModel;
  j["appsflyerAfAD"] = appsflyerAfAD;
  j["appsflyerIsRetargeting"] = appsflyerIsRetargeting;
  j["appsflyerAdgroup"] = appsflyerAdgroup;
  j["adjustID"] = adjustID;
  j["adjustTrackerToken"] = adjustTrackerToken;
  j["adjustNetwork"] = adjustNetwork;
  j["adjustCampaign"] = adjustCampaign;
  j["adjustAdGroup"] = adjustAdGroup;
  j["adjustCreative"] = adjustCreative;
  j["adjustCostType"] = adjustCostType;
  j["adjustCostAmount"] = adjustCostAmount;
  j["adjustCostCurrency"] = adjustCostCurrency;
  return j;
}

// The envelope holds a copy of this log, so changing or destroying the log after Send does not
// affect what is queued.
void BaseZelmarLog::Send() { LogSendService::Instance().Enqueue(std::make_shared<DataWrapper>(*this)); }

}  // namespace Zelmar::ZelmarAnalytics
