// ZPlayerInfoRepo: who the player is, kept in the SDK store: account id, session number,
// highest passed level, install version, first login, ad counters and self-defined properties.
// Cached properties are computed on first read and kept for the run.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ads_analytics/sdk/LogEnums.h"
#include "game/ads_analytics/sdk/ZTime.h"

namespace Zelmar::ZelmarCore {

class ZPlayerInfoRepo {
 public:
  static void Init();  // first-login date and ms, stored on the first run

  static std::string AccountID();  // the device id unless one was set
  static void SetAccountID(const std::string& id);
  static int MaxPassedLevel();
  static void SetMaxPassedLevel(int level);  // stored only when greater
  static int SessionId();                    // stored count + 1, once per run
  static std::string InstallVersion();
  static ZDateTime FirstLogInDateTime();
  static int64_t FirstLogInMillis();
  static ZDate FirstLoginDate();
  static std::string AbTestingVariable();
  static std::string AbTestingValue();

  class Ad {
   public:
    using AdType = ZelmarAnalytics::AdType;
    static int AdCountOf(AdType type);
    static void SetAdCountOf(AdType type, int value);
    static int IncrementAdCount(AdType type);
    static std::optional<double> AdLtv();
    static void SetAdLtv(std::optional<double> value);
    static std::string KeyOf(AdType type);
  };

  class SelfDefine {
   public:
    static nlohmann::ordered_json Properties();  // an object; empty when absent
    static void SetProperties(const nlohmann::ordered_json& properties);
    static void AddProperty(const std::string& name, const nlohmann::ordered_json& value);
    static void AddProperties(const nlohmann::ordered_json& properties);
    static void RemoveProperty(const std::string& name);
    static void RemoveProperties(const std::vector<std::string>& names);
    static void Clear();
  };
};

}  // namespace Zelmar::ZelmarCore
