// The SDK's log model: IDataLog and IFlexLog, the common part of every log (BasicLog: who, where
// and when, plus 25 attribution fields nothing fills) and BaseZelmarLog, the base of the kinds.
// A log's JSON is the kind's own fields, then the common fields, then the attribution fields,
// in that order; "$" marks a sort key and "$$" the distribution key.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/ads_analytics/sdk/ZJson.h"

namespace Zelmar::ZelmarAnalytics {

using ojson = nlohmann::ordered_json;
using OptText = std::optional<std::string>;

class IDataLog {
 public:
  virtual ~IDataLog() = default;
};

class IFlexLog : public IDataLog {
 public:
  virtual int64_t CreatedTime() const = 0;
  virtual std::string Event() const = 0;
};

class BasicLog : public IDataLog {
 public:
  OptText uuid, appVersion, abTestingValue, abTestingVariable, accountId, installVersion, installDay;
  int retentionDay = 0;
  OptText deviceId, gameId, gameName, platform;
  int level = 0;
  OptText sdkVersion;
  int64_t clientCreateDate = 0;
  int adCount = 0;
  int apiId = 0;
  OptText advertisingId, idFv, deviceOs, deviceName, deviceModel;
  int screenWidth = 0, screenHeight = 0;
  float screenDpi = 0.0f;
  OptText deviceGpu, deviceCpu, language;

  OptText appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency;
  bool appsflyerIsFirstLaunch = false;
  OptText appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID, appsflyerAfStatus,
      appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD;
  bool appsflyerIsRetargeting = false;
  OptText appsflyerAdgroup, adjustID, adjustTrackerToken, adjustNetwork, adjustCampaign, adjustAdGroup, adjustCreative,
      adjustCostType, adjustCostAmount, adjustCostCurrency;

  // Fills the common fields; className keys the running apiId ("<class>app_id").
  explicit BasicLog(const std::string& className);

  ojson ToJson() const;
  std::string ToText() const { return ToJson().dump(); }

 protected:
  virtual void WriteOwnFields(ojson&) const {}
};

class BaseZelmarLog : public BasicLog, public IFlexLog {
 public:
  explicit BaseZelmarLog(const std::string& className) : BasicLog(className), className_(className) {}
  int64_t CreatedTime() const override { return clientCreateDate; }
  std::string Event() const override { return className_; }
  virtual void Send();  // queues an envelope of this log
  // A copy of this log as its own kind (the envelope writes its text from it later).
  virtual std::shared_ptr<const BaseZelmarLog> Copy() const = 0;

  template <class T>
  static T CheckNumberNonNegative(T value) {
    return value < T(0) ? T(0) : value;
  }

 private:
  std::string className_;
};

// Whole seconds of a span; an infinite or out-of-range span saturates (infinite: the smallest int).
int WholeSeconds(double seconds);

}  // namespace Zelmar::ZelmarAnalytics
