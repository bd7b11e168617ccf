// The game's wrapper of the publisher SDK.
#include "game/ads_analytics/ZelmarLog.h"

#include "engine/core/RunLocal.h"
#include "engine/sdk/Attribution.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"

namespace {
// Passes the game's log calls to the publisher SDK. Waking hands over the device id, start
// initialises the SDK, and each log method builds a temporary record from its arguments and sends
// it in the same statement. The component keeps no state of its own: the optional id sink sits in
// run-local storage, so it can be set before a ZelmarLog exists.
struct Sink {
  std::function<void(const std::string&)> fn;
};
}  // namespace

// Has to be called before Awake, which reads the sink once; a sink set later misses that
// component's id. Passing an empty function brings back the attribution route.
void ZelmarLog::SetCustomerUserIdSink(std::function<void(const std::string&)> sink) {
  engine::RunLocal<Sink>().fn = std::move(sink);
}

void ZelmarLog::Awake() {
  // The id is read in Awake, ahead of the Init call in Start, so this lookup must not depend on
  // that call having run.
  const std::string id = Zelmar::ZelmarCore::ZDeviceInfoRepo::DeviceId();
  if (auto& sink = engine::RunLocal<Sink>().fn) sink(id);
  else engine::sdk::Attribution::Instance().SetCustomerUserId(id);
}

void ZelmarLog::Start() { Zelmar::ZelmarCore::ZelmarMain::Init(); }

void ZelmarLog::ZLevelLog(int currentLevel, const std::string& difficulty, LevelStatus status, double durationSeconds,
                          int wave) {
  Zelmar::ZelmarAnalytics::ZLevelLog(currentLevel, difficulty, status, durationSeconds, wave).Send();
}

void ZelmarLog::ZResourceLog(FlowType flowType, const std::string& itemType, const std::string& currency,
                             const std::string& itemId, int64_t amount, int currentLevel) {
  Zelmar::ZelmarAnalytics::ZResourceLog(flowType, itemType, currency, itemId, amount, currentLevel).Send();
}

void ZelmarLog::ZSessionLog(const std::string& gameMode, double sessionSeconds, int currentLevel) {
  Zelmar::ZelmarAnalytics::ZSessionLog(gameMode, sessionSeconds, currentLevel).Send();
}

void ZelmarLog::ZFunnelLog(const std::string& funnelName, const std::string& action, int priority, int currentLevel) {
  Zelmar::ZelmarAnalytics::ZFunnelLog(funnelName, action, priority, currentLevel).Send();
}

void ZelmarLog::ZPropertyLog(const std::string& pName, const std::string& pValue, int priority, int currentLevel) {
  Zelmar::ZelmarAnalytics::ZPropertyLog(pName, pValue, priority, currentLevel).Send();
}
