// The player repository.
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZConcurrentDict.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"

namespace Zelmar::ZelmarCore {

namespace {
// Names under which values are already stored on devices; after a rename the old value would no
// longer be found.
constexpr const char* kAccountKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr const char* kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr const char* kSessionKey = "Session_Count";
constexpr const char* kInstallKey = "Analytic_SDK_Data_Install_Version";
constexpr const char* kLtvKey = "Analytic_SDK_Data_Ad_Ltv";
constexpr const char* kSelfDefineKey = "Analytic_SDK_Data_Self_Define_Properties";

// An empty optional means not read from the store yet. The main mutex is recursive because
// SetMaxPassedLevel calls MaxPassedLevel while holding it.
struct PlayerState {
  std::recursive_mutex mutex;
  bool initialised = false;
  ZDateTime firstLogin;
  int64_t firstLoginMillis = 0;
  std::optional<std::string> accountId;
  std::optional<int> maxPassedLevel;
  std::optional<int> sessionId;
  std::optional<std::string> installVersion;
  // Needed beside adLtv, whose empty state is also a valid stored value.
  bool ltvLoaded = false;
  std::optional<double> adLtv;
  std::unordered_map<int, int> adCounts;
  // Separate and not recursive; it covers a whole read, change and write of the self-defined
  // properties.
  std::mutex selfDefineMutex;
};
PlayerState& S() { return ZRun::Current().Get<PlayerState>(); }
ZDataPool& Pool() { return ZDataPool::Instance(); }

// Fills the first-login values once per run. The accessors that need them, or a cached value
// beside them, call this first and then take the lock again for their own work.
PlayerState& Ready() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.initialised) {
    s.initialised = true;
    // Later runs get the moment stored by the first one, not the present time.
    s.firstLogin = Pool().GetOrSet<ZDateTime>("FIRST_DATE", ZTime::Now());
    s.firstLoginMillis = Pool().GetOrSet<int64_t>("CREATE_DATE", ZTime::CurrentTimeMillis());
  }
  return s;
}
}  // namespace

void ZPlayerInfoRepo::Init() { Ready(); }

std::string ZPlayerInfoRepo::AccountID() {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  // The device id is the fallback; once read, the result is kept for the run until SetAccountID
  // replaces it.
  if (!s.accountId) s.accountId = Pool().GetOrDefault<std::string>(kAccountKey, ZDeviceInfoRepo::DeviceId());
  return *s.accountId;
}

void ZPlayerInfoRepo::SetAccountID(const std::string& id) {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  s.accountId = id;
  Pool().Save(kAccountKey, id);
}

int ZPlayerInfoRepo::MaxPassedLevel() {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  if (!s.maxPassedLevel) s.maxPassedLevel = Pool().GetOrSet<int>(kMaxLevelKey, 0);
  return *s.maxPassedLevel;
}

void ZPlayerInfoRepo::SetMaxPassedLevel(int level) {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  // With 7 stored, levels 5 and 7 change nothing and 8 is saved, so the maximum never falls.
  if (level <= MaxPassedLevel()) return;
  s.maxPassedLevel = level;
  Pool().Save(kMaxLevelKey, level);
}

int ZPlayerInfoRepo::SessionId() {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  // Counts the run on the first call only: with 4 stored it saves and returns 5, and later calls
  // return 5 without touching the store. A first run gives 1, and the largest int stays as it is.
  if (!s.sessionId) {
    int stored = Pool().GetOrSet<int>(kSessionKey, 0);
    s.sessionId = stored == INT32_MAX ? stored : stored + 1;
    Pool().Save(kSessionKey, *s.sessionId);
  }
  return *s.sessionId;
}

std::string ZPlayerInfoRepo::InstallVersion() {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  // Keeps the app version of the first read, so it does not follow later updates of the app.
  if (!s.installVersion) s.installVersion = Pool().GetOrSet<std::string>(kInstallKey, ZDeviceInfoRepo::AppVersion());
  return *s.installVersion;
}

ZDateTime ZPlayerInfoRepo::FirstLogInDateTime() {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  return s.firstLogin;
}

int64_t ZPlayerInfoRepo::FirstLogInMillis() {
  auto& s = Ready();
  std::lock_guard lock(s.mutex);
  return s.firstLoginMillis;
}

ZDate ZPlayerInfoRepo::FirstLoginDate() { return FirstLogInDateTime().LocalDate(); }
std::string ZPlayerInfoRepo::AbTestingVariable() { return ZelmarConfig::RunningAbTesting(); }
std::string ZPlayerInfoRepo::AbTestingValue() { return ZelmarConfig::AbTestingString(); }

// ---- Ad

std::string ZPlayerInfoRepo::Ad::KeyOf(AdType type) {
  // The type's name is part of the store key, so a changed name in AdTypeName would start a new
  // counter.
  return "Analytic_SDK_Data_" + ZelmarAnalytics::AdTypeName(type) + "_Ad_Count";
}

// Uses S() rather than Ready() because ad counters do not need the first-login values.
int ZPlayerInfoRepo::Ad::AdCountOf(AdType type) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.adCounts.find(int(type));
  if (it != s.adCounts.end()) return it->second;
  int stored = Pool().GetOrDefault<int>(KeyOf(type), 0);
  s.adCounts[int(type)] = stored;
  return stored;
}

void ZPlayerInfoRepo::Ad::SetAdCountOf(AdType type, int value) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.adCounts[int(type)] = value;
  Pool().Save(KeyOf(type), value);
}

// Counts from the stored value, not the cached one, and then refreshes the cache so that AdCountOf
// agrees. A missing counter becomes 1.
int ZPlayerInfoRepo::Ad::IncrementAdCount(AdType type) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  int next = Pool().Compute<int>(KeyOf(type), [](bool has, int v) { return has ? (v == INT32_MAX ? v : v + 1) : 1; });
  s.adCounts[int(type)] = next;
  return next;
}

std::optional<double> ZPlayerInfoRepo::Ad::AdLtv() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // The flag lets a player without a lifetime value be looked up once instead of on each call.
  if (!s.ltvLoaded) {
    s.ltvLoaded = true;
    s.adLtv = Pool().GetOrSet<std::optional<double>>(kLtvKey, std::nullopt);
  }
  return s.adLtv;
}

void ZPlayerInfoRepo::Ad::SetAdLtv(std::optional<double> value) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // Marks the value as loaded, so the next AdLtv returns this one without reading the store.
  s.ltvLoaded = true;
  s.adLtv = value;
  Pool().Save(kLtvKey, value);
}

// ---- SelfDefine

nlohmann::ordered_json ZPlayerInfoRepo::SelfDefine::Properties() {
  // Parsed anew on each call, with no cache. Absent text, unreadable text and JSON that is not an
  // object all give an empty object, so the next AddProperty then writes an object holding just
  // its own entry.
  auto text = Pool().GetText(kSelfDefineKey);
  if (!text) return nlohmann::ordered_json::object();
  try {
    auto doc = nlohmann::ordered_json::parse(*text);
    if (doc.is_object()) return doc;
  } catch (const std::exception& e) {
    engine::Log::Warning("The stored self-defined properties are unreadable, none are used: {}", e.what());
  }
  return nlohmann::ordered_json::object();
}

// Replaces the whole set and takes no lock: the methods below call it while holding
// selfDefineMutex, and locking that again here would deadlock.
void ZPlayerInfoRepo::SelfDefine::SetProperties(const nlohmann::ordered_json& properties) {
  Pool().SetText(kSelfDefineKey, properties.dump());
}

void ZPlayerInfoRepo::SelfDefine::AddProperty(const std::string& name, const nlohmann::ordered_json& value) {
  // Held from read to write; otherwise two simultaneous additions could each save a set lacking
  // the other's property.
  std::lock_guard lock(S().selfDefineMutex);
  auto props = Properties();
  props[name] = value;
  SetProperties(props);
}

void ZPlayerInfoRepo::SelfDefine::AddProperties(const nlohmann::ordered_json& properties) {
  std::lock_guard lock(S().selfDefineMutex);
  auto props = Properties();
  // Given names win: {a:1, b:2} merged with {b:3, c:4} gives {a:1, b:3, c:4}.
  for (auto& [k, v] : properties.items()) props[k] = v;
  SetProperties(props);
}

// Leaves the locking to RemoveProperties, since the mutex cannot be taken twice.
void ZPlayerInfoRepo::SelfDefine::RemoveProperty(const std::string& name) { RemoveProperties({name}); }

void ZPlayerInfoRepo::SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
  std::lock_guard lock(S().selfDefineMutex);
  auto props = Properties();
  // Erasing a name that is not there does nothing.
  for (auto& n : names) props.erase(n);
  SetProperties(props);
}

void ZPlayerInfoRepo::SelfDefine::Clear() {
  std::lock_guard lock(S().selfDefineMutex);
  // Stores an empty object under the key instead of removing the key.
  SetProperties(nlohmann::ordered_json::object());
}

}  // namespace Zelmar::ZelmarCore
