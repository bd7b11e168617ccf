// ZelmarLog: the game's one door to the publisher SDK. At creation it gives the attribution SDK
// the SDK's device id as customer id; at start it makes sure the SDK has started; each log
// operation builds one record and queues it (never blocking, never failing).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/sdk/LogEnums.h"
#include "game/core/SingletonDontDestroy.h"

class ZelmarLog : public SingletonDontDestroy<ZelmarLog> {
  QUIMBEL_COMPONENT(ZelmarLog, engine::Script)

 public:
  using LevelStatus = Zelmar::ZelmarAnalytics::LevelStatus;
  using FlowType = Zelmar::ZelmarAnalytics::FlowType;

  void ZLevelLog(int currentLevel, const std::string& difficulty, LevelStatus status, double durationSeconds, int wave);
  void ZResourceLog(FlowType flowType, const std::string& itemType, const std::string& currency,
                    const std::string& itemId, int64_t amount, int currentLevel);
  void ZSessionLog(const std::string& gameMode, double sessionSeconds, int currentLevel);
  void ZFunnelLog(const std::string& funnelName, const std::string& action, int priority, int currentLevel);
  void ZPropertyLog(const std::string& pName, const std::string& pValue, int priority, int currentLevel);

  // Where the customer id goes instead of the attribution SDK's customer-user-id call (tests).
  static void SetCustomerUserIdSink(std::function<void(const std::string&)> sink);

 protected:
  void Awake() override;
  void Start() override;
};
