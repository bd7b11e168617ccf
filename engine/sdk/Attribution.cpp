// Attribution calls, recorded; conversion data delivered after the start.
#include "engine/sdk/Attribution.h"

#include "engine/core/RunLocal.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Records attribution calls and plays back one scripted conversion result to the game's receiver.
// InitSDK stores the receiver and StartSDK posts the result to it, so InitSDK has to come first
// for any result to arrive.
constexpr const char* kSdk = "attribution";

// Writes each pair as a two-element array, which keeps order and repeated keys: a=1, a=2 becomes
// [["a","1"],["a","2"]].
nlohmann::ordered_json ValuesJson(const TextValues& values) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& [key, value] : values) out.push_back({key, value});
  return out;
}
}  // namespace

Attribution& Attribution::Instance() { return RunLocal<Attribution>(); }

void Attribution::SetIsDebug(bool debug) { CallLog::Record(kSdk, "SetIsDebug", {{"debug", debug}}); }

void Attribution::InitSDK(const std::string& devKey, const std::string& appId, ConversionReceiver* receiver) {
  // The key itself stays out of the record: only whether one was given.
  CallLog::Record(kSdk, "InitSDK",
                  {{"hasDevKey", !devKey.empty()}, {"appId", appId}, {"receiver", receiver != nullptr}});
  // Not owned: the receiver must stay alive until it is replaced here or its callback has run.
  receiver_ = receiver;
}

void Attribution::StartSDK() {
  CallLog::Record(kSdk, "StartSDK");
  started_ = true;
  if (!receiver_) return;
  ConversionReceiver* receiver = receiver_;
  // The outcome is copied now, so later changes to the script affect only the next start.
  bool ok = script.conversionSucceeds;
  std::string data = script.conversionData;
  PostCallback(kSdk, [this, receiver, ok, data] {
    // Another InitSDK call with a different receiver, or with null, drops the pending result.
    if (receiver_ != receiver) return;
    if (ok) receiver->onConversionDataSuccess(data);
    else receiver->onConversionDataFail("conversion data unavailable");
  });
}

void Attribution::SendEvent(const std::string& name, const TextValues& values) {
  CallLog::Record(kSdk, "SendEvent", {{"name", name}, {"values", ValuesJson(values)}});
}

void Attribution::SetCustomerUserId(const std::string& id) { CallLog::Record(kSdk, "SetCustomerUserId", {{"id", id}}); }

// The mediation network is recorded as its enum number, AdMediation as 1, so reordering the enum
// changes the records.
void Attribution::LogAdRevenue(const AdRevenueData& r, const TextValues& additional) {
  CallLog::Record(kSdk, "LogAdRevenue",
                  {{"monetizationNetwork", r.monetizationNetwork},
                   {"mediationNetwork", static_cast<int>(r.mediationNetwork)},
                   {"currency", r.currencyIso4217Code},
                   {"revenue", r.eventRevenue},
                   {"additional", ValuesJson(additional)}});
}

}  // namespace engine::sdk
