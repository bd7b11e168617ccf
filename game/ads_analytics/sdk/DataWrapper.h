// The envelope of a log: LogWrapper holds the log's JSON text; DataWrapper adds the send time,
// event and app facts. Members in order: "clientSendTime", "event", "packageName", "platform",
// "data", "URL". "URL" is written but never read back: the address always comes from settings.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "game/ads_analytics/sdk/BasicLog.h"

namespace Zelmar::ZelmarAnalytics {

class PlainFlexLog;

class LogWrapper {
 public:
  std::string data;
  virtual ~LogWrapper() = default;
};

class DataWrapper : public LogWrapper {
 public:
  int64_t clientSendTime = 0;
  std::string event;
  std::string packageName;
  std::string platform;
  std::string uuid;  // the log's uuid (identity of the envelope; not a member of its JSON)

  explicit DataWrapper(const BaseZelmarLog& log);
  explicit DataWrapper(const PlainFlexLog& log);
  DataWrapper(std::string data, int64_t clientSendTime, std::string event);

  std::string URL() const;  // the single-log address of the log service
  ojson ToJson() const;
  std::string ToText() const { return ToJson().dump(); }
  // Rebuilds a saved envelope; nothing when the JSON is not one.
  static std::optional<DataWrapper> FromJson(const ojson& j);

  // Posts this envelope alone (skipped when the configuration says not to send).
  void Send() const;
};

}  // namespace Zelmar::ZelmarAnalytics
