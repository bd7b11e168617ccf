// The mediation adapter's back-off, revenue routing and reward order; the consent outcomes.
#include "AdsTestSupport.h"

#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/HeaderBidding.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AppsflyerInitCustom.h"
#include "game/ads_analytics/MaxMediationUtils.h"
#include "game/ads_analytics/UMPManager.h"

namespace {

using engine::sdk::AdMediation;
using engine::sdk::CallLog;
using Json = nlohmann::ordered_json;

// Runs the mediation adapter through AdsManager. The scripts that affect loading are set before
// InitMediation, because that call starts the first loads. Calls are then timed or ordered from
// the shared log.
class Mediation : public adstest::AdsFixture {
 protected:
  // Play-clock times of each call of one name, stepping 1/8 s frames for the given seconds.
  std::vector<float> CallTimes(const char* call, float seconds) {
    std::vector<float> times;
    // Counting from zero means that calls already logged before the stepping are included, with
    // the time of the first frame.
    std::size_t seen = 0;
    for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
      h.Frame(0.125f);
      std::size_t n = 0;
      for (const auto& c : CallLog::Of("mediation")) n += c.call == call;
      for (; seen < n; ++seen) times.push_back(engine::Time::time());
    }
    return times;
  }
};

TEST_F(Mediation, BackOffDoublesUpToItsCap) {
  struct Case {
    const char* call;
    // A pointer to member lets one loop script either ad format.
    engine::sdk::FullScreenAds AdMediation::*format;
    std::vector<float> gaps;
  };
  // Both formats start at 2 s and double after each failure. Interstitials stop growing at 64 s
  // and rewarded ads at 16 s.
  const Case cases[] = {
      {"LoadINTER", &AdMediation::interstitial, {2, 4, 8, 16, 32, 64, 64}},
      {"LoadREWARDED", &AdMediation::rewarded, {2, 4, 8, 16, 16, 16, 16}},
  };
  for (const Case& c : cases) {
    h.Restart();
    // The types are registered again after each restart, before the manager is created for the new
    // run.
    game::RegisterGameTypes();
    (AdMediation::Instance().*c.format).script.defaultFill = false;
    AdsManager::Instance();
    h.Frame(0.125f);
    AdsManager::Instance()->InitMediation();
    std::vector<float> times;
    std::size_t seen = 0;
    // Interstitials need the longest run: their seven gaps add up to 190 s, plus at most half a
    // second each, which fits in these 260 s.
    for (int i = 0; i < 8 * 260; ++i) {
      h.Frame(0.125f);
      std::size_t n = 0;
      for (const auto& call : CallLog::Of("mediation")) n += call.call == std::string(c.call);
      for (; seen < n; ++seen) times.push_back(engine::Time::time());
    }
    // Seven gaps need eight loads, the first attempt and seven retries.
    ASSERT_GE(times.size(), c.gaps.size() + 1) << c.call;
    for (std::size_t k = 0; k < c.gaps.size(); ++k) {
      const float gap = times[k + 1] - times[k];
      // A retry may come late by a few frames but never before its delay has passed.
      EXPECT_GE(gap, c.gaps[k]) << c.call << " retry " << k + 1;
      EXPECT_LE(gap, c.gaps[k] + 0.5f) << c.call << " retry " << k + 1;  // the answer comes a frame later
    }
  }
}

TEST_F(Mediation, SuccessResetsTheBackOffAndShowsWithoutAdBackOffToo) {
  auto& inter = AdMediation::Instance().interstitial;
  // The list answers the first three loads in order; once it is used up, defaultFill decides.
  inter.script.fills = {false, false, true};
  AdsManager::Instance();
  h.Frame(0.125f);
  AdsManager::Instance()->InitMediation();
  // The two delays take 6 s in total, so the third load succeeds well within 10 s and resets the
  // counter.
  CallTimes("LoadINTER", 10.0f);  // fail (2 s), fail (4 s), success
  MaxMediationUtils* m = MaxMediationUtils::Instance();
  EXPECT_EQ(m->retryAttemptInter, 0);
  inter.script.defaultFill = false;
  // Showing through the SDK directly uses up the loaded ad without going through ShowInter, so the
  // calls below find none ready.
  inter.Show(m->adInterUnitId());  // take the loaded one away
  h.Frame(0.125f);
  CallLog::Clear();
  // Starts as true so that false can only come from the callback. No frame runs before the check,
  // so the refusal has to arrive during the call itself.
  bool answered = true;
  m->ShowInter("x", [&](bool ok) { answered = ok; });
  m->ShowInter("x", [&](bool ok) { answered = ok; });
  EXPECT_FALSE(answered);
  EXPECT_EQ(m->retryAttemptInter, 2);  // two pending loads: after 2 s and 4 s
}

TEST_F(Mediation, HeaderBiddingAnswerRidesOnTheBannerCreatedEitherWay) {
  struct Case {
    bool bid;
    const char* key;
  };
  // Both answers are tried because a failed bid must not keep the banner from being created.
  for (const Case c : {Case{true, "header_bidding_response"}, Case{false, "header_bidding_error"}}) {
    h.Restart();
    game::RegisterGameTypes();
    engine::sdk::HeaderBidding::Instance().script.defaultBid = c.bid;
    AdsManager::Instance();
    h.Frame(0.125f);
    AdsManager::Instance()->InitMediation();
    const auto init = CallLog::Of("headerBidding").front();
    EXPECT_EQ(init.args["appId"], "local-header-bidding-app");
    EXPECT_EQ(init.args["testMode"], false);
    EXPECT_EQ(init.args["useGeoLocation"], true);
    EXPECT_EQ(init.args["mraidPolicy"], "custom");
    EXPECT_EQ(init.args["mraidVersions"], Json::parse(R"(["1.0","2.0","3.0"])"));
    // The bid answer arrives some frames after the request, and the banner is created only then.
    h.Frames(3, 0.125f);
    const auto bids = CallLog::Of("headerBidding");
    // One initialization and one bid request, with no repeated bid.
    ASSERT_EQ(bids.size(), 2u);
    EXPECT_EQ(bids[1].args, Json::parse(R"({"width":320,"height":50,"slotId":"local-header-bidding-banner-slot"})"));
    // The extra parameter is attached, then the banner is created; the request is released.
    std::vector<std::string> order;
    for (const auto& call : CallLog::Of("mediation")) {
      if (call.call == "SetViewLocalExtraParameter") {
        EXPECT_EQ(call.args["key"], c.key) << c.bid;
        // A won bid passes on an object with a price point, and a failed one an object with a
        // message.
        EXPECT_EQ(call.args["value"].contains(c.bid ? "pricePoint" : "message"), true) << call.args.dump();
        order.push_back(call.call);
      }
      // Only the banner's creation counts here; views of other formats are left out of the order.
      if (call.call == "CreateView" && call.args["format"] == "BANNER") order.push_back(call.call);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"SetViewLocalExtraParameter", "CreateView"})) << c.bid;
    EXPECT_EQ(MaxMediationUtils::Instance()->bannerAdRequest, nullptr);
  }
}

TEST_F(Mediation, RevenueRoutingAndRewardOrder) {
  AdsManager* ads = AdsManager::Instance();
  // The reward events go through the gated facade and would be missing without this.
  MakeAnalyticsReady();
  h.Frame(0.125f);
  ads->InitMediation();
  h.Frames(3, 0.125f);
  std::vector<std::string> order;
  // The callback copies the events logged up to the moment the reward is given, which makes the
  // order visible afterwards.
  ads->ShowVideo([&] { order = adstest::AnalyticsEvents(); }, "X2Coin");
  h.Frames(8, 0.125f);
  // A filled list proves that the reward ran at all; an empty one would let the next check pass
  // for no reason.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(std::count(order.begin(), order.end(), "ads_reward_complete"), 0);  // reward runs first
  const auto events = adstest::AnalyticsEvents();
  // The completion event is in the full log but not in the copy, so it was sent after the reward.
  EXPECT_NE(std::find(events.begin(), events.end(), "ads_reward_complete"), events.end());

  // "ad_impression": fixed order, the value a double.
  const Json imp = adstest::LastParameters("ad_impression");
  ASSERT_EQ(imp.size(), 5u);
  const char* names[] = {"ad_platform", "ad_source", "ad_format", "currency", "value"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(imp[i]["name"], names[i]);
  EXPECT_EQ(imp[0]["value"], "max_mediation");
  EXPECT_EQ(imp[3]["value"], "USD");
  // The amount has to stay a number and not become text.
  EXPECT_TRUE(imp[4]["value"].is_number_float());
  Json revenue;
  for (const auto& c : CallLog::Of("attribution"))
    if (c.call == "LogAdRevenue") revenue = c.args;
  EXPECT_EQ(revenue["monetizationNetwork"], "Max");

  // A negative revenue reports nothing; an interstitial's revenue restarts the interval.
  auto& inter = AdMediation::Instance().interstitial;
  inter.script.revenue = -1.0;
  h.Frames(40, 0.125f);
  // The rewarded ad above logged a revenue of its own, which would break the checks below.
  CallLog::Clear();
  // Puts the last interstitial far enough in the past that the interval between them does not hold
  // this one back.
  AdsManager::lastTimeShowInter() = -100.0f;
  ads->ShowInter("click-decor");
  h.Frames(8, 0.125f);
  for (const auto& c : CallLog::Calls()) EXPECT_NE(c.call, "LogAdRevenue");
  const auto after = adstest::AnalyticsEvents();
  EXPECT_EQ(std::count(after.begin(), after.end(), "ad_impression"), 0);
  EXPECT_GT(AdsManager::lastTimeShowInter(), 0.0f);  // set by the displayed event
}

// Starts the consent manager, the ads manager and the attribution component together, and checks
// what each consent result allows to start.
class ConsentFlow : public adstest::AdsFixture {};

TEST_F(ConsentFlow, FourOutcomes) {
  using engine::sdk::ConsentOutcome;
  struct Case {
    bool updateFails;
    ConsentOutcome outcome;
    bool paused;
    bool attributionStarted;
    bool mediationStarted;
  };
  // A failed update shows no form, so the game is not paused; the mediation starts but attribution
  // does not. In the other cases the game pauses and attribution starts whatever the answer, and
  // only a denial keeps the mediation from starting.
  const Case cases[] = {
      {true, ConsentOutcome::AllowAds, false, false, true}, {false, ConsentOutcome::NotRequired, true, true, true},
      {false, ConsentOutcome::AllowAds, true, true, true},  {false, ConsentOutcome::FormError, true, true, true},
      {false, ConsentOutcome::DenyAds, true, true, false},
  };
  for (const Case& c : cases) {
    h.Restart();
    game::RegisterGameTypes();
    auto& consent = engine::sdk::Consent::Instance();
    consent.script.updateFails = c.updateFails;
    consent.script.outcome = c.outcome;
    // Half a second spans several 0.1 s frames, so the pause lasts long enough to be seen by the
    // sampling below.
    consent.script.delaySeconds = 0.5;
    engine::GameObject::Create("UMP")->AddComponent<UMPManager>();
    AdsManager::Instance();
    AppsflyerInitCustom::Instance();
    h.Frame(0.1f);  // Start: attribution initialized, update requested
    float lowestScale = 1.0f;
    // Four seconds leave ample time for the answer, which has to arrive even while the time scale
    // is 0.
    for (int i = 0; i < 40; ++i) {
      h.Frame(0.1f);
      lowestScale = std::min(lowestScale, engine::Time::timeScale());
    }
    EXPECT_EQ(lowestScale == 0.0f, c.paused) << static_cast<int>(c.outcome) << c.updateFails;
    // Whatever the outcome, the game must be running at normal speed again at the end.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::sdk::Attribution::Instance().IsStarted(), c.attributionStarted);
    const auto names = CallLog::Names("mediation");
    // An exact count also catches a second initialization, not just a missing one.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Initialize"), c.mediationStarted ? 1 : 0);
    // Attribution starts before the mediation.
    std::vector<std::string> order;
    for (const auto& call : CallLog::Calls())
      if ((call.sdk == "attribution" && call.call == "StartSDK") ||
          (call.sdk == "mediation" && call.call == "Initialize"))
        order.push_back(call.call);
    // The order means something only when both have started; the checks above cover the cases
    // where one did not.
    if (c.attributionStarted && c.mediationStarted) {
      EXPECT_EQ(order, (std::vector<std::string>{"StartSDK", "Initialize"}));
    }
  }
}

}  // namespace
