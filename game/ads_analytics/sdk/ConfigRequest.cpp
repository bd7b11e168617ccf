// The A/B request.
#include "game/ads_analytics/sdk/ConfigRequest.h"

#include "game/ads_analytics/sdk/HttpRequest.h"
#include "game/ads_analytics/sdk/ZConfigRepo.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"
#include "game/ads_analytics/sdk/ZSdkSettings.h"
#include "game/ads_analytics/sdk/ZTime.h"

namespace Zelmar::ZelmarCore {

using ojson = nlohmann::ordered_json;
using ZelmarAnalytics::AdType;

// Describes the device, the player and the last stored answer to the A/B service, then fetches a
// new answer. The constructor fixes the whole body, so Connect sends the state as it was at
// construction, and a fresh state needs a new object. Connect only returns the parsed answer; it
// does not store it.
ConfigRequest::ConfigRequest() {
  ConfigResponse stored = ZConfigRepo::Answer();
  ojson props = ojson::object();
  props["platform"] = ZDeviceInfoRepo::Platform();
  props["appversion"] = ZDeviceInfoRepo::AppVersion();
  props["deviceId"] = ZDeviceInfoRepo::DeviceId();
  props["deviceName"] = ZDeviceInfoRepo::DeviceName();
  props["deviceOs"] = ZDeviceInfoRepo::DeviceOs();
  props["firstLogin"] = ZPlayerInfoRepo::FirstLogInMillis();
  props["installVersion"] = ZPlayerInfoRepo::InstallVersion();
  props["accountId"] = ZPlayerInfoRepo::AccountID();
  props["level"] = ZPlayerInfoRepo::MaxPassedLevel();
  auto ltv = ZPlayerInfoRepo::Ad::AdLtv();
  // A missing LTV is sent as null, so the member is present either way.
  props["adLtv"] = ltv ? ojson(*ltv) : ojson();
  props["interAdCount"] = ZPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial);
  props["rewardAdCount"] = ZPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
  // Both times are converted first and then subtracted, so day values of 20100 and 20097 give 3.
  props["retentionDay"] =
      ZTime::DateSinceEpoch(ZTime::CurrentTimeMillis()) - ZTime::DateSinceEpoch(ZPlayerInfoRepo::FirstLogInMillis());
  // The named copy keeps the JSON alive during the loop; items() only refers to its object and
  // would dangle on a temporary.
  const auto selfDefined = ZPlayerInfoRepo::SelfDefine::Properties();
  // These come last, so a self-defined property named like a built-in one, such as "level",
  // replaces its value.
  for (auto& [name, value] : selfDefined.items()) props[name] = value;

  body_["runningAbTesting"] = stored.runningAbTesting;
  body_["packageName"] = ZDeviceInfoRepo::PackageName();
  // The tested values from the stored answer go back to the service, with null for a tested name
  // that has no value.
  body_["abTestingConfigs"] = stored.TestingConfigs();
  body_["campaignMeta"] = stored.campaignMeta;
  body_["properties"] = props;
}

ConfigResponse ConfigRequest::Connect() const {
  HttpRequest request;
  request.RequestType = "POST";
  request.URL = ZSdkSettings::Get().ConfigUrl();
  request.JsonBody = body_.dump();
  request.Invoke();
  if (!request.Result) std::rethrow_exception(request.Exception());
  return ConfigResponse::Parse(*request.Result);
}

}  // namespace Zelmar::ZelmarCore
