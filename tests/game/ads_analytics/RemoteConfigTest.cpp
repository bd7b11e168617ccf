// Remote configuration: fetch, activation, the ad settings stored, the done listeners in bound
// order, and a missing key stopping the copy.
#include "AdsTestSupport.h"

#include <climits>

#include "engine/io/Preferences.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/ads_analytics/AdMobBanner.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseManager.h"
#include "game/ads_analytics/FirebaseRemoteConfigHandle.h"

namespace {

// A done listener that notes its name in a shared trace.
class DoneListener : public engine::Script {
  QUIMBEL_COMPONENT(DoneListener, engine::Script)
 public:
  // The object's name is recorded rather than a count, so the trace shows the order in which
  // listeners ran as well as how many did.
  void OnFetchComplete() { trace->push_back(gameObject().name()); }
  // Not owned. It must be set before the event fires, because the listener writes through it
  // without a null check.
  std::vector<std::string>* trace = nullptr;
};

class RemoteConfigFetch : public adstest::AdsFixture {
 protected:
  // The tests below call this again after restarting the harness, so it must rebuild everything,
  // including the manager and handle pointers, which would otherwise refer to objects of the ended
  // run.
  void SetUp() override {
    AdsFixture::SetUp();
    // The event is bound by method name further down, so the name has to be registered with the
    // type first.
    engine::TypeRegistry::Register<DoneListener>().Bind("OnFetchComplete", &DoneListener::OnFetchComplete);
    // The reload time is 2^32 + 45. Cut down to 32 bits it would become a believable 45, so the
    // number tells saturation apart from wrapping.
    engine::sdk::RemoteConfig::Instance().script.values = nlohmann::json{{"ADS_INTERVAL", 40},
                                                                         {"RESUME_ADS", false},
                                                                         {"RESUME_INTER", true},
                                                                         {"COLLAP_BANNER_ADMOB", true},
                                                                         {"RESET_INTERVAL_BEFORE_REWARD", true},
                                                                         {"TIME_RELOAD_COLLAP_AD", 4294967341LL}};
    manager = FirebaseManager::Instance();
    handle =
        engine::GameObject::Create("RemoteConfig", &manager->gameObject())->AddComponent<FirebaseRemoteConfigHandle>();
    for (const char* name : {"GameManager", "AudioAdsManager", "Condition"}) {
      auto* l = engine::GameObject::Create(name)->AddComponent<DoneListener>();
      l->trace = &trace;
      handle->onFetchRemoteConfigDone.Bind(l, "OnFetchComplete");
    }
  }
  FirebaseManager* manager = nullptr;
  FirebaseRemoteConfigHandle* handle = nullptr;
  std::vector<std::string> trace;
};

TEST_F(RemoteConfigFetch, CopiesTheAdSettingsThenRunsListenersInBoundOrder) {
  // Fetch, activation and copying run while this simulated second passes. Nothing in the test
  // calls them directly.
  h.Seconds(1.0f);
  EXPECT_EQ(AdsManager::ADS_INTERVAL(), 40);
  EXPECT_FALSE(AdsManager::RESUME_ADS());
  // The fallback of -1 separates a stored 0 from a setting that was never written.
  EXPECT_EQ(engine::Preferences::GetInt("RESUME_ADS", -1), 0);
  EXPECT_TRUE(AdsManager::RESUME_INTER());
  EXPECT_TRUE(AdsManager::COLLAP_BANNER_ADMOB());
  EXPECT_EQ(engine::Preferences::GetInt("RESET_INTERVAL_BEFORE_REWARD", -1), 0);
  EXPECT_EQ(AdMobBanner::TIME_RELOAD_COLLAP_AD(), INT_MAX);  // beyond 32 bits: saturated, with a warning
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning,
                               "TIME_RELOAD_COLLAP_AD is 4294967341, beyond the 32-bit limits: 2147483647 is used"));
  EXPECT_EQ(trace, (std::vector<std::string>{"GameManager", "AudioAdsManager", "Condition"}));
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Info, "Remote data loaded and ready (last fetch time "));
  const auto fetches = engine::sdk::CallLog::Names("remoteConfig");
  EXPECT_EQ(std::count(fetches.begin(), fetches.end(), "FetchAsync"), 1);
}

TEST_F(RemoteConfigFetch, MissingKeyOrFailedFetchStopsTheCopy) {
  struct Case {
    bool fetchFails;
    std::vector<std::string> missing;
    int interval;
  };
  // When one key is missing, settings copied before it keep their new values, so the interval is
  // 40. When the fetch fails nothing is copied and the interval stays at its default of 25.
  const Case cases[] = {{false, {"TIME_RELOAD_COLLAP_AD"}, 40}, {true, {}, 25}};
  for (const Case& c : cases) {
    h.Restart();
    // Settings are kept in the preferences, so without this the 40 stored by the first case would
    // still be there when the second expects 25.
    engine::Preferences::DeleteAll();
    SetUp();
    auto& rc = engine::sdk::RemoteConfig::Instance();
    // The script is changed after SetUp, which has just built the object, but before time
    // advances, so the fetch sees the changed outcome.
    rc.script.missingKeys = c.missing;
    rc.script.fetch = c.fetchFails ? engine::sdk::RemoteConfig::FetchOutcome::Failure
                                   : engine::sdk::RemoteConfig::FetchOutcome::Success;
    h.Seconds(1.0f);
    EXPECT_EQ(AdsManager::ADS_INTERVAL(), c.interval);
    EXPECT_EQ(AdsManager::RESET_INTERVAL_BEFORE_REWARD(), !c.fetchFails);  // the fifth key still copied
    // Both cases end with the default of 30: one lacks this key, the other never gets as far as
    // copying.
    EXPECT_EQ(AdMobBanner::TIME_RELOAD_COLLAP_AD(), 30);
    // Listeners are told only of a complete copy. A partial one, as in the first case, does not
    // run them either.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(h.log().ContainsSubstring(engine::LogLevel::Info, "Remote data loaded and ready"));
  }
}

// Remote numbers beyond 32 bits saturate at the limits with a warning; none reaches an
// undefined conversion (1e30 is beyond even 64 bits).
TEST_F(RemoteConfigFetch, OutOfRangeNumbersSaturateWithAWarning) {
  struct Case {
    nlohmann::json value;
    int interval;
  };
  // Both integer and floating-point values are covered. 30.9 is in range, so it is cut to 30
  // rather than rounded to 31, and gives no warning.
  const Case cases[] = {{1e30, INT_MAX}, {-1e30, INT_MIN}, {5000000000LL, INT_MAX}, {-5e9, INT_MIN}, {30.9, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    h.Restart();
    engine::Preferences::DeleteAll();
    // SetUp fills in the whole value table, so the replacement below has to come after it.
    SetUp();
    (*engine::sdk::RemoteConfig::Instance().script.values)["ADS_INTERVAL"] = c.value;
    h.log().Clear();
    h.Seconds(1.0f);
    EXPECT_EQ(AdsManager::ADS_INTERVAL(), c.interval);
    // The reload time from SetUp is out of range in every case and brings its own warning, so the
    // search names the key. An expected 30 marks the one case without a warning.
    EXPECT_EQ(h.log().ContainsSubstring(engine::LogLevel::Warning, "ADS_INTERVAL is "), c.interval != 30);
  }
}

}  // namespace
