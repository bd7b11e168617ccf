// The collapsible banner: hold-back of manual requests, request extras, the self-reload
// countdown on scaled time, the retry back-off, and the revenue reports.
#include "AdsTestSupport.h"

#include "engine/core/Time.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/MobileAds.h"
#include "game/ads_analytics/AdMobBanner.h"
#include "game/ads_analytics/AdsManager.h"

namespace {

using engine::sdk::CallLog;
using Json = nlohmann::ordered_json;

// One eighth is exact in binary, so eight steps add up to exactly 1 s and the interval's boundary
// can be tested to the frame.
constexpr float kStep = 0.125f;

// Holds the banner instance and counts its requests through the SDK call log. Script() decides how
// the SDK answers and has to be set before the LoadAd it should affect. The helpers step time in
// kStep frames.
class CollapsibleBanner : public adstest::AdsFixture {
 protected:
  void SetUp() override {
    // The base class registers the game types, which has to happen before the banner instance is
    // requested.
    AdsFixture::SetUp();
    banner = AdMobBanner::Instance();
    h.Frame(kStep);
  }
  // One entry for each load request since the log was last cleared, oldest first, so the size also
  // serves as a request counter.
  std::vector<Json> Loads() const {
    std::vector<Json> out;
    for (const auto& c : CallLog::Of("mobileAds"))
      if (c.call == "LoadBannerAd") out.push_back(c.args["extras"]);
    return out;
  }
  // Play-clock times of the banner loads made while stepping the given seconds.
  std::vector<float> LoadTimes(float seconds) {
    std::vector<float> times;
    // Starting from the current count leaves out loads made before the stepping began.
    std::size_t seen = Loads().size();
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      h.Frame(kStep);
      // Loads are noticed after the frame that made them, so a recorded time is exact to one step.
      // Two loads in one frame give two equal times.
      for (std::size_t n = Loads().size(); seen < n; ++seen) times.push_back(engine::Time::time());
    }
    return times;
  }
  engine::sdk::MobileAdScript& Script() {
    return engine::sdk::MobileAds::Instance().ScriptFor(banner->ANDROID_AD_UNIT_ID);
  }
  AdMobBanner* banner = nullptr;
};

TEST_F(CollapsibleBanner, ManualRequestsAreHeldBackForTheIntervalAutomaticOnesNever) {
  EXPECT_EQ(banner->bannerView(), nullptr);
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, false);  // first of the run: never held back
  ASSERT_NE(banner->bannerView(), nullptr);
  EXPECT_EQ(banner->adUnitId(), "local-collapsible-banner-unit");
  h.Frames(4, kStep);
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, false);  // 0.5 s later: dropped
  EXPECT_EQ(Loads().size(), 1u);
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);  // automatic: loads, restarts the interval
  EXPECT_EQ(Loads().size(), 2u);
  h.Frames(7, kStep);
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, false);
  // Seven steps are 0.875 s after the automatic request, so this one is dropped. A dropped request
  // does not restart the interval, which is why one more step is enough for the next to pass.
  EXPECT_EQ(Loads().size(), 2u);
  h.Frame(kStep);  // 1 s since the last request
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, false);
  EXPECT_EQ(Loads().size(), 3u);
  EXPECT_EQ(CallLog::Names("mobileAds").front(), "CreateBannerView");
}

TEST_F(CollapsibleBanner, RequestExtrasFollowTypeAndPosition) {
  struct Case {
    BANNER_POSITION position;
    BANNER_TYPE type;
    const char* key;
    const char* value;  // nullptr: a fresh hyphenated GUID
    const char* screenPosition;
  };
  const Case cases[] = {
      {BANNER_POSITION::BOTTOM, BANNER_TYPE::COLLAPSIBLE, "collapsible", "bottom", "BOTTOM"},
      {BANNER_POSITION::TOP, BANNER_TYPE::COLLAPSIBLE, "collapsible", "top", "TOP"},
      {BANNER_POSITION::BOTTOM, BANNER_TYPE::NORMAL, "collapsible_request_id", nullptr, "BOTTOM"},
  };
  std::string lastGuid;
  for (const Case& c : cases) {
    // The screen position is passed when the view is created, so the old view has to go before a
    // new position can take effect.
    banner->DestroyBannerView();
    CallLog::Clear();
    banner->_bannerPosition = c.position;
    // No frame runs in this loop, so a manual request after the first would fall within the
    // interval and be dropped.
    banner->LoadAd(c.type, true);
    const auto calls = CallLog::Of("mobileAds");
    ASSERT_EQ(calls.front().call, "CreateBannerView");
    EXPECT_EQ(calls.front().args["position"], c.screenPosition);
    const Json extras = Loads().back();
    // Exactly one extra is sent: a collapsible request carries no request id, and a normal one
    // carries no collapse direction.
    ASSERT_EQ(extras.size(), 1u) << extras.dump();
    ASSERT_TRUE(extras.contains(c.key)) << extras.dump();
    const std::string value = extras[c.key].get<std::string>();
    if (c.value) {
      EXPECT_EQ(value, c.value);
    } else {
      // A hyphenated GUID has 32 digits and 4 hyphens, the first of them after eight digits.
      EXPECT_EQ(value.size(), 36u);
      EXPECT_EQ(value[8], '-');
      banner->LoadAd(c.type, true);
      EXPECT_NE(Loads().back()[c.key], value);  // a new id per request
    }
  }
}

TEST_F(CollapsibleBanner, SelfReloadFiresOnlyWhenNoRequestCameWithinTheReloadTime) {
  AdMobBanner::SetTIME_RELOAD_COLLAP_AD(10);
  const float t0 = engine::Time::time();
  banner->LoadAd(BANNER_TYPE::NORMAL, false);
  std::vector<float> times = LoadTimes(6.0f);
  // Six seconds are less than the reload time of 10, so nothing fires yet.
  EXPECT_TRUE(times.empty());
  banner->LoadAd(BANNER_TYPE::NORMAL, true);  // restarts the countdown at t0 + 6
  engine::Time::SetTimeScale(0.0f);
  EXPECT_TRUE(LoadTimes(30.0f).empty());  // scaled time stands still
  engine::Time::SetTimeScale(1.0f);
  // The countdown restarted at 6 s, so reloads are due at 16 s and 26 s. These 21 s end at 27 s,
  // well before a third one at 36 s.
  times = LoadTimes(21.0f);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0] - t0, 16.0f, kStep + 1e-3f);
  EXPECT_NEAR(times[1] - times[0], 10.0f, kStep + 1e-3f);
  EXPECT_NE(Loads().back().dump().find("collapsible"), std::string::npos);
}

TEST_F(CollapsibleBanner, FailedLoadsRetryAfterGrowingDelays) {
  // A very long reload time keeps the self-reload out of the way, so the loads counted below are
  // retries.
  AdMobBanner::SetTIME_RELOAD_COLLAP_AD(1000);
  Script().defaultFill = false;
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, false);
  const float t0 = engine::Time::time();
  // The four expected delays add up to 22 s, which leaves 2 s for the frames the failures take to
  // come back.
  std::vector<float> times = LoadTimes(24.0f);
  ASSERT_GE(times.size(), 4u);
  const float expected[] = {2, 4, 8, 8};
  float previous = t0;
  for (int k = 0; k < 4; ++k) {
    // Each gap runs from one load to the next and so includes the wait for the failure itself. The
    // tolerance covers about two frames.
    EXPECT_NEAR(times[k] - previous, expected[k], 0.3f) << "retry " << k + 1;
    previous = times[k];
  }
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error,
                                        "Collapsible banner view failed to load an ad with error : Code: 3"));
  Script().defaultFill = true;
  // Ten seconds are longer than the largest delay of 8 s, so a pending retry is sure to come due.
  h.Frames(80, kStep);  // a retry fills
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
  EXPECT_EQ(banner->retryAttempt, 0);  // a new request resets the count
}

TEST_F(CollapsibleBanner, PaidImpressionReportsToAnalyticsAndAttribution) {
  Script().currencyCode = "EUR";
  // Amounts arrive in millionths: 1500 becomes 0.0015 in both reports.
  Script().paidMicros = 1500;
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
  h.Frames(2, kStep);
  // The event is expected although MakeAnalyticsReady was not called, so this report does not wait
  // for the analytics handle.
  const Json imp = adstest::LastParameters("ad_impression");
  const Json expected = Json::parse(R"([
    {"name":"ad_platform","value":"Admob"}, {"name":"ad_source","value":"Local Test Network"},
    {"name":"ad_unit_name","value":"local-source-id"}, {"name":"ad_format","value":"collapsible_banner"},
    {"name":"value","value":0.0015}, {"name":"currency","value":"EUR"}])");
  EXPECT_EQ(imp, expected);
  EXPECT_TRUE(imp[4]["value"].is_number_float());
  Json revenue;
  for (const auto& c : CallLog::Of("attribution"))
    if (c.call == "LogAdRevenue") revenue = c.args;
  EXPECT_EQ(revenue["monetizationNetwork"], "Admob");
  EXPECT_EQ(revenue["mediationNetwork"], static_cast<int>(engine::sdk::MediationNetwork::MobileAds));
  EXPECT_EQ(revenue["currency"], "USD");
  EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.0015);
  // The additional values are all text, so the amount appears here as "0.0015" and above as a
  // number.
  EXPECT_EQ(revenue["additional"], Json::parse(R"([["ad_platform","Admob"],["ad_source","Local Test Network"],
    ["ad_unit_name","local-source-id"],["ad_format","collapsible_banner"],["value","0.0015"],["currency","EUR"]])"));
}

TEST_F(CollapsibleBanner, ReportWithoutLoadedAdapterOnlyWarns) {
  Script().servedByAdapter = false;
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
  h.Frames(2, kStep);
  // LastParameters returns a null value when no event of that name was logged.
  EXPECT_TRUE(adstest::LastParameters("ad_impression").is_null());
  for (const auto& c : CallLog::Of("attribution")) EXPECT_NE(c.call, "LogAdRevenue");
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "Log ad collapsible impression fail!"));
}

TEST_F(CollapsibleBanner, ClickBlocksTheReturnAdAndTheFacadeHideDestroysTheView) {
  AdsManager* ads = AdsManager::Instance();
  // The manager gets a frame to start before the click arrives, since the click sets a flag on it.
  h.Frame(kStep);
  Script().clicked = true;
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
  h.Frames(2, kStep);
  EXPECT_TRUE(ads->blockResumeAd);
  ads->HideBanner();  // reaches this banner through its instance
  EXPECT_EQ(banner->bannerView(), nullptr);
  AdMobBanner::SetTIME_RELOAD_COLLAP_AD(3);
  // This request starts the 3 s countdown, and hiding right after it removes the view but not the
  // countdown.
  banner->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
  ads->HideBanner();
  // Clearing the log makes the first entry below belong to the reload and not to the earlier
  // views.
  CallLog::Clear();
  // 32 steps are 4 s, enough for the 3 s countdown to run out once.
  h.Frames(32, kStep);  // the countdown outlives the view and makes a new one
  EXPECT_EQ(CallLog::Names("mobileAds").front(), "CreateBannerView");
  EXPECT_NE(banner->bannerView(), nullptr);
}

}  // namespace
