// Analytics: the analytics platform stand-in: dependency check, events with ordered typed
// parameters, user id and properties, crash reporting and push messaging. Events are recorded
// and appended (on a worker) as JSON lines to <data>/analytics.jsonl. Run-scoped; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine::sdk {

// The platform's numbering: 0 available, 1-7 kinds of unavailability.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

struct PushMessage {
  std::string from;
};

class Analytics {
 public:
  static Analytics& Instance();

  Task<DependencyStatus> CheckAndFixDependenciesAsync();  // completes with script.status
  void SetAnalyticsCollectionEnabled(bool enabled);
  void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});
  void SetUserId(const std::string& id);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetReportUncaughtExceptionsAsFatal(bool fatal);  // crash reporting

  // Push messaging: a token arrives once the handlers subscribe; messages as scripted.
  Event<std::string> onTokenReceived;
  Event<PushMessage> onMessageReceived;
  void SubscribeMessaging();                 // the game has added its handlers
  void DeliverMessage(PushMessage message);  // tests: a message arrives (posted)

  struct Script {
    DependencyStatus status = DependencyStatus::Available;
    double delaySeconds = 0.0;
    std::string pushToken = "local-push-token";
  } script;
};

}  // namespace engine::sdk
