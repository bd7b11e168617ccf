// The envelope of a log: LogWrapper holds the log's JSON text; DataWrapper adds the send time,
// event and app facts. Members in order: "clientSendTime", "event", "packageName", "platform",
// "data", "URL". "URL" is written but never read back: the address always comes from settings.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "game/ads_analytics/sdk/BasicLog.h"

namespace Zelmar::ZelmarAnalytics {

class PlainFlexLog;

// Holds a log's JSON text. A log queued by the game keeps a copy of the log and writes the text
// at its first use (the flush or the stop's save, usually on a worker), not on the main thread.
class LogWrapper {
 public:
  virtual ~LogWrapper() = default;
  const std::string& Data() const;

 protected:
  explicit LogWrapper(std::string data) : data_(std::move(data)), written_(true) {}
  explicit LogWrapper(std::shared_ptr<const BaseZelmarLog> log) : log_(std::move(log)) {}

 private:
  std::shared_ptr<const BaseZelmarLog> log_;
  mutable std::mutex mutex_;
  mutable std::string data_;
  mutable bool written_ = false;
};

class DataWrapper : public LogWrapper {
 public:
  int64_t clientSendTime = 0;
  std::string event;
  std::string packageName;
  std::string platform;
  std::string uuid;  // the log's uuid (identity of the envelope; not a member of its JSON)

  explicit DataWrapper(const BaseZelmarLog& log);  // the uuid from the log, the text written later
  explicit DataWrapper(const PlainFlexLog& log);
  DataWrapper(std::string data, int64_t clientSendTime, std::string event);  // the uuid read from data

  std::string URL() const;  // the single-log address of the log service
  ojson ToJson() const;
  std::string ToText() const { return ToJson().dump(); }
  // Rebuilds a saved envelope; null when the JSON is not one.
  static std::shared_ptr<DataWrapper> FromJson(const ojson& j);

  // Posts this envelope alone (skipped when the configuration says not to send).
  void Send() const;
};

}  // namespace Zelmar::ZelmarAnalytics
