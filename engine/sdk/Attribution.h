// Attribution: the attribution SDK stand-in: init with a conversion receiver, start, events with
// ordered text values, customer user id, ad revenue. Run-scoped; main thread; callbacks posted.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

using TextValues = std::vector<std::pair<std::string, std::string>>;

// Receives conversion data (JSON text) once the SDK has started, as scripted.
class ConversionReceiver {
 public:
  virtual ~ConversionReceiver() = default;
  virtual void onConversionDataSuccess(const std::string& data) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& data) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class MediationNetwork { Custom, AdMediation, MobileAds };

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0.0;
};

class Attribution {
 public:
  static Attribution& Instance();

  void SetIsDebug(bool debug);
  void InitSDK(const std::string& devKey, const std::string& appId, ConversionReceiver* receiver);
  void StartSDK();
  bool IsStarted() const { return started_; }
  void SendEvent(const std::string& name, const TextValues& values = {});
  void SetCustomerUserId(const std::string& id);
  void LogAdRevenue(const AdRevenueData& revenue, const TextValues& additional = {});

  struct Script {
    bool conversionSucceeds = true;
    std::string conversionData = R"({"af_status":"Organic"})";
  } script;

 private:
  ConversionReceiver* receiver_ = nullptr;
  bool started_ = false;
};

}  // namespace engine::sdk
