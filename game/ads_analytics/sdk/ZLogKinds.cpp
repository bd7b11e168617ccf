// The SDK's log kinds.
#include "game/ads_analytics/sdk/ZLogKinds.h"

#include <limits>
#include <mutex>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/AnalyticConfig.h"
#include "game/ads_analytics/sdk/DataWrapper.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/PlayTimeCheckService.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZTime.h"
#include "game/ads_analytics/sdk/StopPostStore.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

namespace {
ZDataPool& Pool() { return ZDataPool::Instance(); }
// Stays at the largest int instead of overflowing, so a full counter stops rather than turning
// negative.
int Inc(int v) { return v == std::numeric_limits<int>::max() ? v : v + 1; }
// A sum can only overflow when both numbers have the same sign, so the sign of b alone tells which
// limit to return.
int64_t AddSat(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return out;
}
}  // namespace

// ---- level

ZLevelLog::ZLevelLog(int currentLevel_, std::string difficulty_, LevelStatus status_, double durationSeconds, int wave_)
    : BaseZelmarLog("ZLevelLog"),
      currentLevel(CheckNumberNonNegative(currentLevel_)),
      difficulty(std::move(difficulty_)),
      status(status_),
      duration(WholeSeconds(durationSeconds)),
      wave(wave_) {}

// Part of the store keys for passes, fails and plays: level 12 with difficulty "Hard" gives
// "12_Difficulty_Hard". Changing the format would start those counters afresh.
std::string ZLevelLog::LevelId() const {
  return std::to_string(currentLevel) + "_Difficulty_" + difficulty.value_or("");
}

// The order matters: the status is corrected first because the fail counter depends on it. On a
// new level, sending Fail, Pass, Fail gives the statuses Fail, Pass, ReplayFail, fail counts 1, 1,
// 2 and play counts 1, 2, 3.
void ZLevelLog::Send() {
  const std::string id = LevelId();
  const std::string passedKey = "HasPassedLevel_" + id;
  {
    // Held over both the check and the save, so that two sends for the same level cannot both
    // count as the first pass.
    auto hold = Pool().LockKey(passedKey);
    if (Pool().HasKey(passedKey)) {
      if (status == LevelStatus::Fail) status = LevelStatus::ReplayFail;
      else if (status == LevelStatus::Pass) status = LevelStatus::ReplayPass;
    } else if (status == LevelStatus::Pass) {
      ZPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
      Pool().Save(passedKey, ZTime::CurrentTimeSec());
    }
  }
  // Read after the block above, so a first pass of a new highest level already reports that level.
  level = ZPlayerInfoRepo::MaxPassedLevel();
  const bool failing = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
  // A send that is not a failure gets the count so far, or 0 when there is none.
  failCount = Pool().Compute<int>("Fail_Count_Level_" + id, [failing](bool has, int v) {
    int base = has ? v : 0;
    return failing ? Inc(base) : base;
  });
  playCount = Pool().Compute<int>("Play_Count_Level_" + id, [](bool has, int v) { return has ? Inc(v) : 1; });
  BaseZelmarLog::Send();
}

// failCount and playCount are filled by Send; JSON written before it shows 0 for both.
void ZLevelLog::WriteOwnFields(ojson& j) const {
  j["currentLevel$"] = currentLevel;
  j["difficulty$"] = difficulty;
  // Written as the enum's number, so reordering LevelStatus would change the meaning of the data
  // sent.
  j["status$"] = int(status);
  j["duration"] = duration;
  j["wave"] = wave;
  j["failCount"] = failCount;
  j["playCount"] = playCount;
}

// ---- resource

ZResourceLog::ZResourceLog(FlowType flowType_, std::string itemType_, std::string currency_, std::string itemId_,
                           int64_t amount_, int currentLevel_)
    : BaseZelmarLog("ZResourceLog"),
      flowType(flowType_),
      itemType(std::move(itemType_)),
      currency(std::move(currency_)),
      itemId(std::move(itemId_)),
      amount(CheckNumberNonNegative(amount_)),
      currentLevel(currentLevel_) {}

void ZResourceLog::WriteOwnFields(ojson& j) const {
  j["flowType$"] = int(flowType);
  j["itemType$"] = itemType;
  j["currency$"] = currency;
  j["itemId"] = itemId;
  j["amount"] = amount;
  j["currentLevel"] = currentLevel;
}

// ---- session

ZSessionLog::ZSessionLog(std::string gameMode_, double sessionSeconds, int currentLevel_)
    : BaseZelmarLog("ZSessionLog"),
      gameMode(std::move(gameMode_)),
      sessionId(ZPlayerInfoRepo::SessionId()),
      sessionTime(WholeSeconds(sessionSeconds)),
      currentLevel(currentLevel_) {
  // Widened to 64 bits so that the total is summed in that width. With 100 stored, a session of 40
  // gives 140; the first session of a mode gives 40. The total grows when the log is built,
  // whether or not it is sent.
  const int64_t span = sessionTime;
  modeTotalTime = Pool().Compute<int64_t>("Session_Total_" + gameMode.value_or(""),
                                          [span](bool has, int64_t v) { return AddSat(has ? v : 0, span); });
}

void ZSessionLog::WriteOwnFields(ojson& j) const {
  j["gameMode$"] = gameMode;
  j["sessionId"] = sessionId;
  j["sessionTime"] = sessionTime;
  j["currentLevel"] = currentLevel;
  j["modeTotalTime"] = modeTotalTime;
}

// ---- funnel

ZFunnelLog::ZFunnelLog(std::string funnelName_, std::string action_, int priority_, int currentLevel_)
    : BaseZelmarLog("ZFunnelLog"),
      funnelName(std::move(funnelName_)),
      priority(CheckNumberNonNegative(priority_)),
      action(std::move(action_)),
      currentLevel(currentLevel_) {
  const std::string name = funnelName.value_or("");
  // Step 2 of funnel "Shop" looks for "Shop1"; step 0 has no predecessor. Widening before the
  // subtraction keeps the lowest int from overflowing. A missing step is only reported: the log is
  // still built.
  if (priority_ != 0 && !Pool().HasKey(name + std::to_string(int64_t(priority_) - 1)))
    engine::Log::Error("Dwh Log invalid logic : Funnel " + name + " not created in order in this device instance");
  const std::string stepKey = name + std::to_string(priority_);
  const ZDateTime utcNow{ZTime::CurrentTimeMillis(), 0};
  // Returns the current time in both cases, so repeating a step reports an error and also moves
  // its stored time forward.
  Pool().Compute<ZDateTime>(stepKey, [&](bool has, const ZDateTime&) {
    if (has)
      engine::Log::Error("Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}", name,
                         priority_);
    return utcNow;
  });
  // The funnel's day is the local date of its step 0. A funnel entered at a later step gets the
  // present moment as its step 0, which keeps the day the same for the steps that follow.
  ZDateTime first = Pool().GetOrSet<ZDateTime>(name + "0", utcNow);
  funnelDay = ZTime::DateToString(ZTime::LocalDateOf(first.utcMillis));
}

void ZFunnelLog::WriteOwnFields(ojson& j) const {
  j["funnelName$"] = funnelName;
  j["funnelDay$"] = funnelDay;
  j["priority$"] = priority;
  j["action"] = action;
  j["currentLevel"] = currentLevel;
}

// ---- property

ZPropertyLog::ZPropertyLog(std::string pName_, std::string pValue_, int priority_, int currentLevel_)
    : BaseZelmarLog("ZPropertyLog"),
      pName(std::move(pName_)),
      pValue(std::move(pValue_)),
      priority(CheckNumberNonNegative(priority_)),
      currentLevel(currentLevel_) {}

void ZPropertyLog::WriteOwnFields(ojson& j) const {
  j["pName$"] = pName;
  j["pValue$"] = pValue;
  j["priority"] = priority;
  j["currentLevel"] = currentLevel;
}

// ---- retention

ZRetentionLog::ZRetentionLog(int day_, std::string localDate_)
    : BaseZelmarLog("ZRetentionLog"), day(day_), localDate(std::move(localDate_)) {}

void ZRetentionLog::WriteOwnFields(ojson& j) const {
  j["day"] = day;
  j["localDate"] = localDate;
}

// ---- ad

ZAdLog::ZAdLog(AdType type_, std::string adWhere_, int currentLevel_, OptText adPrecision_, OptText adCountry_,
               double adRev_, OptText adNetwork_, OptText adMediation_, std::optional<double> adLtv_)
    : BaseZelmarLog("ZAdLog"),
      type(type_),
      adWhere(std::move(adWhere_)),
      currentLevel(currentLevel_),
      adPrecision(std::move(adPrecision_)),
      adCountry(std::move(adCountry_)),
      adNetwork(std::move(adNetwork_)),
      adMediation(std::move(adMediation_)),
      adRev(adRev_ > 0.0 ? adRev_ : 0.0),
      adLtv(adLtv_) {
  // Without a lifetime value the player's stored one is left alone.
  if (adLtv) ZPlayerInfoRepo::Ad::SetAdLtv(adLtv);
  // Counting happens on construction, so build one log per ad shown. Copy() uses the copy
  // constructor and does not count again.
  typeCount = ZPlayerInfoRepo::Ad::IncrementAdCount(type);
  if (type == AdType::Interstitial || type == AdType::Reward) adCount = Inc(adCount);
}

void ZAdLog::WriteOwnFields(ojson& j) const {
  j["type$"] = int(type);
  j["adWhere$"] = adWhere;
  j["currentLevel"] = currentLevel;
  j["adPrecision"] = adPrecision;
  j["adCountry"] = adCountry;
  j["adNetwork"] = adNetwork;
  j["adMediation"] = adMediation;
  // Never negative: the constructor turns a negative or NaN revenue into 0.
  j["adRev"] = adRev;
  j["typeCount"] = typeCount;
  // An absent value is written as JSON null, so the key is present either way.
  j["adLtv"] = adLtv ? ojson(*adLtv) : ojson();
}

// ---- action

namespace {
// The run's chain of actions. lastActionTime is -1 until the first action log is built, and
// "GameStart" stands in as the action before it.
struct ActionState {
  std::mutex mutex;
  bool ready = false;
  std::string sessionGuid;
  std::string lastAction = "GameStart";
  int64_t lastActionTime = -1;
};

// Creates the session guid and hooks the game events on first use. The ready flag is set under the
// lock, so one thread alone subscribes.
ActionState& Actions() {
  auto& s = ZRun::Current().Get<ActionState>();
  bool subscribe = false;
  {
    std::lock_guard lock(s.mutex);
    if (!s.ready) {
      s.ready = true;
      s.sessionGuid = NewGuid();
      subscribe = true;
    }
  }
  // Done after the lock is released because the handlers build a ZActionLog, whose constructor
  // takes this same non-recursive mutex.
  if (subscribe) {
    ZGameObj::OnGameContinue().Add([] { ZActionLog("GameContinue").Send(); });
    ZGameObj::OnGameStop().Add([] {
      // The stop log is handed to StopPostStore directly, not through ZActionLog::Send and its
      // queue.
      auto envelope = std::make_shared<DataWrapper>(ZActionLog("GameStop"));
      StopPostStore::Start(StopPostStore::Kind::Log, {envelope}, "The GameStop log");
    });
  }
  return s;
}
}  // namespace

// Links this action to the previous one under a single lock, so each log's aFrom is the aTo of the
// log built before it. With a session start at 1000, "Open" at 1030 gives GameStart to Open, 30
// seconds; "Buy" at 1045 gives Open to Buy, 15.
ZActionLog::ZActionLog(std::string actionName) : BaseZelmarLog("ZActionLog") {
  auto& s = Actions();
  std::lock_guard lock(s.mutex);
  sessionUid = s.sessionGuid;
  if (s.lastActionTime == -1) s.lastActionTime = PlayTimeCheckService::SessionStartTime();
  aFrom = s.lastAction;
  aTo = actionName;
  const int64_t now = ZTime::CurrentTimeSec();
  // A clock set back between two actions gives a negative time; the clamp only keeps the value
  // within an int.
  aTime = int(
      std::clamp<int64_t>(now - s.lastActionTime, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Takes the player repository's lock while this one is held, so code holding that lock must not
  // build an action log.
  sessionId = ZPlayerInfoRepo::SessionId();
  s.lastActionTime = now;
  s.lastAction = actionName;
}

// With action logs disabled nothing is queued, but the constructor has already moved the chain on,
// so later logs still name this action.
void ZActionLog::Send() {
  if (AnalyticConfigs::Instance().zCoreAnalyticActionLogEnable) BaseZelmarLog::Send();
}

void ZActionLog::WriteOwnFields(ojson& j) const {
  j["aFrom$"] = aFrom;
  j["aTo$"] = aTo;
  j["aTime"] = aTime;
  j["sessionId"] = sessionId;
  j["sessionUid"] = sessionUid;
}

// ---- free-form

PlainFlexLog::PlainFlexLog() : clientCreateDate(ZTime::CurrentTimeMillis()) {}

// Event() is virtual, so a subclass that keeps this method still writes its own event name.
ojson PlainFlexLog::ToJson() const {
  ojson j;
  j["clientCreateDate"] = clientCreateDate;
  j["Event"] = Event();
  return j;
}

void PlainFlexLog::Send() { LogSendService::Instance().Enqueue(std::make_shared<DataWrapper>(*this)); }

}  // namespace Zelmar::ZelmarAnalytics
