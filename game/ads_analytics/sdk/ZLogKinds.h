// The SDK's log kinds. Each is built completely by its constructor (some update counters in the
// SDK store while being built); Send queues it. Fields are written in declaration order.
#pragma once

#include <memory>
#include <string>

#include "game/ads_analytics/sdk/BasicLog.h"
#include "game/ads_analytics/sdk/LogEnums.h"

namespace Zelmar::ZelmarAnalytics {

class ZLevelLog : public BaseZelmarLog {
 public:
  int currentLevel;
  OptText difficulty;
  LevelStatus status;
  int duration;
  int wave;
  int failCount = 0;
  int playCount = 0;

  ZLevelLog(int currentLevel, std::string difficulty, LevelStatus status, double durationSeconds, int wave);
  std::string Event() const override { return "z_sdk_level_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZLevelLog>(*this); }
  std::string LevelId() const;
  // Corrects the status to a replay one, updates the pass, play and fail counters, then queues.
  void Send() override;

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZResourceLog : public BaseZelmarLog {
 public:
  FlowType flowType;
  OptText itemType, currency, itemId;
  int64_t amount;
  int currentLevel;

  ZResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId, int64_t amount,
               int currentLevel);
  std::string Event() const override { return "z_sdk_resource_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZResourceLog>(*this); }

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZSessionLog : public BaseZelmarLog {
 public:
  OptText gameMode;
  int sessionId;
  int sessionTime;
  int currentLevel;
  int64_t modeTotalTime;

  // Adds the span to the running total of the mode ("Session_Total_" + mode).
  ZSessionLog(std::string gameMode, double sessionSeconds, int currentLevel);
  std::string Event() const override { return "z_sdk_session_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZSessionLog>(*this); }

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZFunnelLog : public BaseZelmarLog {
 public:
  OptText funnelName, funnelDay;
  int priority;
  OptText action;
  int currentLevel;

  ZFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel);
  std::string Event() const override { return "z_sdk_funnel_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZFunnelLog>(*this); }

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZPropertyLog : public BaseZelmarLog {
 public:
  OptText pName, pValue;
  int priority;
  int currentLevel;

  ZPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel);
  std::string Event() const override { return "z_sdk_property_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZPropertyLog>(*this); }

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZRetentionLog : public BaseZelmarLog {
 public:
  int day;
  OptText localDate;

  ZRetentionLog(int day, std::string localDate);
  std::string Event() const override { return "z_sdk_retention_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZRetentionLog>(*this); }

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZAdLog : public BaseZelmarLog {
 public:
  AdType type;
  OptText adWhere;
  int currentLevel;
  OptText adPrecision, adCountry, adNetwork, adMediation;
  double adRev;
  int typeCount;
  std::optional<double> adLtv;

  // Counts one ad of the type; a given lifetime value becomes the player's stored one.
  ZAdLog(AdType type, std::string adWhere, int currentLevel, OptText adPrecision = {}, OptText adCountry = {},
         double adRev = 0.0, OptText adNetwork = {}, OptText adMediation = {}, std::optional<double> adLtv = {});
  std::string Event() const override { return "z_sdk_ads_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZAdLog>(*this); }

 protected:
  void WriteOwnFields(ojson& j) const override;
};

class ZActionLog : public BaseZelmarLog {
 public:
  OptText aFrom, aTo;
  int aTime;
  int sessionId;
  OptText sessionUid;

  explicit ZActionLog(std::string actionName);
  std::string Event() const override { return "z_sdk_action_data"; }
  std::shared_ptr<const BaseZelmarLog> Copy() const override { return std::make_shared<ZActionLog>(*this); }
  void Send() override;  // queued only when action logs are enabled by the configuration

 protected:
  void WriteOwnFields(ojson& j) const override;
};

// A free-form log without the common part; its JSON also carries "Event".
class PlainFlexLog : public IFlexLog {
 public:
  int64_t clientCreateDate;
  PlainFlexLog();
  int64_t CreatedTime() const override { return clientCreateDate; }
  std::string Event() const override { return "PlainFlexLog"; }
  virtual ojson ToJson() const;
  void Send();
};

}  // namespace Zelmar::ZelmarAnalytics
