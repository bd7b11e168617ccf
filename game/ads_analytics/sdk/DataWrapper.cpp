// The envelope of a log and its single send.
#include "game/ads_analytics/sdk/DataWrapper.h"

#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/AnalyticConfig.h"
#include "game/ads_analytics/sdk/HttpRequest.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZJson.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZSdkSettings.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

namespace {
// Wraps a log in an envelope that can be saved as JSON, restored and posted alone. An envelope
// made from a BaseZelmarLog keeps a copy and writes the text at the first Data call; one made from
// text has it at once and takes its uuid from it. Text that is not JSON or has no string uuid
// gives an empty uuid, and the envelope is still built.
std::string UuidOf(const std::string& data) {
  try {
    auto doc = nlohmann::json::parse(data);
    if (auto it = doc.find("uuid"); it != doc.end() && it->is_string()) return it->get<std::string>();
  } catch (const std::exception& e) {
    engine::Log::Warning("A log's data is not JSON, it has no uuid: {}", e.what());
  }
  return {};
}
}  // namespace

const std::string& LogWrapper::Data() const {
  // The lock covers both the test and the write, so concurrent first callers produce the text
  // once. The returned reference stays usable after unlocking because data_ is not changed again.
  std::lock_guard lock(mutex_);
  if (!written_) {
    data_ = log_->ToText();
    written_ = true;
  }
  return data_;
}

// The base class is built first and takes over the text by move, so the uuid must be read through
// Data() and not from the parameter.
DataWrapper::DataWrapper(std::string data_, int64_t clientSendTime_, std::string event_)
    : LogWrapper(std::move(data_)),
      clientSendTime(clientSendTime_),
      event(std::move(event_)),
      packageName(ZDeviceInfoRepo::PackageName()),
      platform(ZDeviceInfoRepo::Platform()),
      uuid(UuidOf(Data())) {}

DataWrapper::DataWrapper(const BaseZelmarLog& log)
    : LogWrapper(log.Copy()),
      clientSendTime(log.CreatedTime()),
      event(log.Event()),
      packageName(ZDeviceInfoRepo::PackageName()),
      platform(ZDeviceInfoRepo::Platform()),
      uuid(log.uuid.value_or(std::string())) {}

// A plain log is turned into text right here, on the calling thread, unlike the deferred writing
// above.
DataWrapper::DataWrapper(const PlainFlexLog& log) : DataWrapper(log.ToJson().dump(), log.CreatedTime(), log.Event()) {}

std::string DataWrapper::URL() const { return ZSdkSettings::Get().SingleLogUrl(); }

ojson DataWrapper::ToJson() const {
  ojson j;
  j["clientSendTime"] = clientSendTime;
  j["event"] = event;
  j["packageName"] = packageName;
  j["platform"] = platform;
  // The log goes in as a string, so its JSON is nested as escaped text, and FromJson reads it back
  // as a string.
  j["data"] = Data();
  j["URL"] = URL();
  return j;
}

std::shared_ptr<DataWrapper> DataWrapper::FromJson(const ojson& j) {
  if (!j.is_object()) return nullptr;
  try {
    // A missing member takes the default given here; one of an incompatible type throws, and the
    // catch below turns that into null.
    auto w = std::make_shared<DataWrapper>(j.value("data", std::string()), j.value("clientSendTime", int64_t(0)),
                                           j.value("event", std::string()));
    // The constructor has just filled in the current app's values, so saved ones replace them and
    // absent ones leave them in place.
    if (auto it = j.find("packageName"); it != j.end() && it->is_string()) w->packageName = it->get<std::string>();
    if (auto it = j.find("platform"); it != j.end() && it->is_string()) w->platform = it->get<std::string>();
    return w;
  } catch (const std::exception& e) {
    engine::Log::Warning("A saved log is unreadable and is dropped: {}", e.what());
    return nullptr;
  }
}

void DataWrapper::Send() const {
  // A skipped envelope returns normally, so to the caller it looks like a sent one.
  // BatchWrapper::Send does not consult this switch.
  if (AnalyticConfigs::Instance().zCoreAnalyticShouldNotSendLogToServer) return;
  HttpRequest request;
  request.URL = URL();
  request.JsonBody = ToText();
  request.Timeout = 60'000;
  request.Invoke();
  // Only a missing or empty answer throws, which lets the caller tell a failed post from an
  // answered one.
  if (!request.Result || request.Result->empty()) {
    if (auto e = request.Exception()) std::rethrow_exception(e);
    throw std::runtime_error("empty answer");
  }
  const std::string answer = ZJson::StripControl(*request.Result);
  // The comparison is exact, and any other answer is logged as a refusal without throwing.
  if (answer != "Request processed successfully.")
    engine::Log::Error(event + " has been sent failed with the response of: " + answer);
}

}  // namespace Zelmar::ZelmarAnalytics
