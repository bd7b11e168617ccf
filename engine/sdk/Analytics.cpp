// Analytics calls: recorded, events also written to the data folder.
#include "engine/sdk/Analytics.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PathQueue.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
constexpr const char* kSdk = "analytics";

nlohmann::ordered_json ParametersJson(const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  out.get_ref<nlohmann::ordered_json::array_t&>().reserve(parameters.size());
  for (const Parameter& p : parameters) {
    nlohmann::ordered_json& item = out.emplace_back(nlohmann::ordered_json::object());
    item["name"] = p.name;
    std::visit([&](const auto& v) { item["value"] = v; }, p.value);
  }
  return out;
}

struct AppendQueue {
  bool waitsAtQuit = false;
};

// The line is appended on a worker, in order with the file's other operations, so that logging
// an event costs the main thread no file work; the run's quit waits for the appends.
void AppendLine(std::string text) {
  if (AppendQueue& queue = RunLocal<AppendQueue>(); !queue.waitsAtQuit) {
    queue.waitsAtQuit = true;
    Runtime::Current().onQuit.Add([] { PathQueue::WaitIdle(); });
  }
  const std::filesystem::path folder = DataFolder::Resolve();
  const std::filesystem::path file = folder / "analytics.jsonl";
  PathQueue::Enqueue(file, [folder, file, text = std::move(text)] {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(file, std::ios::app);
    if (!out) {
      Log::Warning("Could not append to '{}'", file.string());
      return;
    }
    out << text;
  });
}
}  // namespace

Analytics& Analytics::Instance() { return RunLocal<Analytics>(); }

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
  CallLog::Record(kSdk, "CheckAndFixDependenciesAsync");
  TaskSource<DependencyStatus> source;
  DependencyStatus status = script.status;
  PostCallback(
      kSdk, [source, status]() mutable { source.SetResult(status); }, script.delaySeconds);
  return source.task();
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  CallLog::Record(kSdk, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void Analytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  nlohmann::ordered_json params = ParametersJson(parameters);
  // The line {"timeMs":…,"event":…,"parameters":[…]} is put together from the parameters' one
  // dump, so that they are neither copied into a second document nor dumped twice.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::UtcNow().time_since_epoch()).count();
  std::string line = "{\"timeMs\":" + std::to_string(ms) + ",\"event\":" + nlohmann::ordered_json(name).dump() +
                     ",\"parameters\":" + params.dump() + "}\n";
  CallLog::Record(kSdk, "LogEvent", {{"name", name}, {"parameters", std::move(params)}});
  AppendLine(std::move(line));
}

void Analytics::SetUserId(const std::string& id) { CallLog::Record(kSdk, "SetUserId", {{"id", id}}); }

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  CallLog::Record(kSdk, "SetUserProperty", {{"name", name}, {"value", value}});
}

void Analytics::SetReportUncaughtExceptionsAsFatal(bool fatal) {
  CallLog::Record(kSdk, "SetReportUncaughtExceptionsAsFatal", {{"fatal", fatal}});
}

void Analytics::SubscribeMessaging() {
  CallLog::Record(kSdk, "SubscribeMessaging");
  std::string token = script.pushToken;
  PostCallback(kSdk, [this, token] { onTokenReceived.Invoke(token); });
}

void Analytics::DeliverMessage(PushMessage message) {
  PostCallback(kSdk, [this, message] { onMessageReceived.Invoke(message); });
}

}  // namespace engine::sdk
