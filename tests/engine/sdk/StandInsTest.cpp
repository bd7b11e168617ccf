// SDK stand-ins: scripted outcomes arrive on the main thread in the documented order, and the
// call log shows every call with its parameters.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/PathQueue.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine::sdk;
using engine::testing::Harness;

// Subscribes to every event of a format and writes "<event>" (plus the reward) to a trace.
void Trace(AdEvents& e, std::vector<std::string>& out, std::thread::id mainThread, bool& offThread) {
  // Each handler gets its own copy of this lambda, but the copies share the caller's trace and
  // flag by reference. Both must live as long as the events can fire.
  auto note = [&out, mainThread, &offThread](std::string what) {
    if (std::this_thread::get_id() != mainThread) offThread = true;
    out.push_back(std::move(what));
  };
  e.onLoaded.Add([note](std::string, AdInfo) { note("loaded"); });
  e.onLoadFailed.Add([note](std::string, AdError err) { note("loadFailed:" + err.message); });
  e.onDisplayed.Add([note](std::string, AdInfo i) { note("displayed@" + i.placement); });
  e.onDisplayFailed.Add([note](std::string, AdError err, AdInfo) { note("displayFailed:" + err.message); });
  e.onClicked.Add([note](std::string, AdInfo) { note("clicked"); });
  // to_string writes six decimals; the first four characters keep two of them, so 0.012 would be
  // written as "0.01".
  e.onRevenuePaid.Add([note](std::string, AdInfo i) { note("revenue:" + std::to_string(i.revenue).substr(0, 4)); });
  e.onRewardReceived.Add([note](std::string, AdReward, AdInfo) { note("reward"); });
  e.onHidden.Add([note](std::string, AdInfo) { note("hidden"); });
}

TEST(AdMediation, RewardedShowOrderEarnedOrAbandoned) {
  struct Case {
    bool earned;
    bool clicked;
    std::vector<std::string> trace;
  };
  // Revenue follows the display at once in both cases. An earned reward comes before "hidden", and
  // a show without one still closes normally.
  const Case cases[] = {
      {true, false, {"loaded", "displayed@shop", "revenue:0.01", "reward", "hidden"}},
      {false, true, {"loaded", "displayed@shop", "revenue:0.01", "clicked", "hidden"}},
  };
  for (const Case& c : cases) {
    Harness h;
    AdMediation& m = AdMediation::Instance();
    std::vector<std::string> trace;
    bool offThread = false;
    // Subscribed before anything is loaded, so the trace covers the whole life of the ad.
    Trace(m.rewarded.events, trace, std::this_thread::get_id(), offThread);
    m.rewarded.script.rewardEarned = c.earned;
    m.rewarded.script.clicked = c.clicked;
    m.Initialize();
    h.Frame();
    EXPECT_TRUE(m.IsInitialized());
    m.rewarded.Load("rw-unit");
    EXPECT_TRUE(trace.empty());  // never inline
    h.Frame();
    ASSERT_TRUE(m.rewarded.IsReady("rw-unit"));
    m.rewarded.Show("rw-unit", "shop");
    // Show uses the ad up at once, before any of its events arrive, so a second Show would need
    // another load.
    EXPECT_FALSE(m.rewarded.IsReady("rw-unit"));
    h.Seconds(1.0f);  // the headless presentation closes after 0.5 s
    EXPECT_EQ(trace, c.trace);
    EXPECT_FALSE(offThread);
  }
}

TEST(AdMediation, ScriptedFillsDelaysAndShowsWithoutAnAd) {
  Harness h;
  AdMediation& m = AdMediation::Instance();
  std::vector<std::string> trace;
  bool offThread = false;
  Trace(m.interstitial.events, trace, std::this_thread::get_id(), offThread);
  // This failure does not touch the fills, which are scripted only after initialization.
  m.interstitial.Load("in-unit");  // before initialization: fails
  h.Frame();
  m.Initialize();
  h.Frame();
  // One entry for each load: the next fails with "No fill" and the one after it succeeds, both
  // after two seconds.
  m.interstitial.script.fills = {false, true};
  m.interstitial.script.loadDelaySeconds = 2.0;
  m.interstitial.Load("in-unit");
  h.Seconds(1.0f);
  EXPECT_EQ(trace.size(), 1u);  // the delay holds the answer back
  // Together with the second before it this makes 2.5, past the delay of 2, so the load has failed
  // by the time Show is called.
  h.Seconds(1.5f);
  m.interstitial.Show("in-unit", "level_end");  // not ready after the failed load
  m.interstitial.Load("in-unit");
  h.Seconds(2.5f);
  // Set only after the ad has loaded, so this Show gets past the readiness check and fails at the
  // display itself, with a different message from the earlier one.
  m.interstitial.script.displayFails = true;
  m.interstitial.Show("in-unit", "level_end");
  h.Frame();
  std::vector<std::string> expected{"loadFailed:SDK not initialized", "loadFailed:No fill",
                                    "displayFailed:Ad not ready", "loaded", "displayFailed:Display failed"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(CallLog::Names("mediation"),
            (std::vector<std::string>{"LoadINTER", "Initialize", "LoadINTER", "ShowINTER", "LoadINTER", "ShowINTER"}));
  // Entry 3 is the first ShowINTER: the call and its placement are recorded although no ad was
  // ready.
  EXPECT_EQ(CallLog::Of("mediation")[3].args,
            (nlohmann::ordered_json{{"adUnitId", "in-unit"}, {"placement", "level_end"}}));
}

TEST(AdMediation, BannerPaysWhenLoadedAndVisibleAndRecordsExtras) {
  Harness h;
  AdMediation& m = AdMediation::Instance();
  std::vector<std::string> trace;
  bool offThread = false;
  Trace(m.bannerEvents, trace, std::this_thread::get_id(), offThread);
  m.Initialize();
  h.Frame();
  // Set before the view exists, so the parameter is kept by format and unit id until CreateView.
  m.SetViewLocalExtraParameter(AdFormat::Banner, "bn", "bid_response", {{"price", 0.2}});
  // Creating the view also starts its first load; there is no separate load call in this test.
  m.CreateView(AdFormat::Banner, "bn", AdViewPosition::BottomCenter);
  h.Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"loaded"}));  // hidden: no revenue yet
  m.ShowView(AdFormat::Banner, "bn");
  // Showing a view that is already visible must not pay again, and neither must the hide and show
  // further down, since the revenue belongs to the load.
  m.ShowView(AdFormat::Banner, "bn");
  h.Frames(2);
  m.HideView(AdFormat::Banner, "bn");
  m.ShowView(AdFormat::Banner, "bn");
  h.Frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "revenue:0.01"}));  // once per load
  EXPECT_TRUE(m.IsViewShowing(AdFormat::Banner, "bn"));
  m.DestroyView(AdFormat::Banner, "bn");
  EXPECT_FALSE(m.IsViewShowing(AdFormat::Banner, "bn"));
  EXPECT_EQ(CallLog::Of("mediation")[1].args["value"]["price"], 0.2);
}

TEST(Consent, OutcomesTable) {
  struct Case {
    bool updateFails;
    std::optional<ConsentOutcome> outcome;
    bool updateError;
    bool formError;
    bool canRequestAds;
  };
  // The failed update has an outcome that would allow ads, to show that this outcome counts only
  // after a successful update. After one, only a denial or a form error keeps ads off.
  const Case cases[] = {
      {true, ConsentOutcome::AllowAds, true, false, false},
      {false, std::nullopt, false, false, true},  // the settings' default: not required
      {false, ConsentOutcome::AllowAds, false, false, true},
      {false, ConsentOutcome::DenyAds, false, false, false},
      {false, ConsentOutcome::FormError, false, true, false},
  };
  for (const Case& c : cases) {
    Harness h;
    Consent& consent = Consent::Instance();
    consent.script.updateFails = c.updateFails;
    consent.script.outcome = c.outcome;
    std::vector<std::string> trace;
    consent.Update({false, false, {}}, [&](std::optional<FormError> e) {
      trace.push_back(e ? "updateError" : "updated");
      // After a failed update the form is not asked for, so the trace of that case has one entry.
      if (e) return;
      consent.LoadAndShowConsentFormIfRequired(
          [&](std::optional<FormError> f) { trace.push_back(f ? "formError" : "formDone"); });
    });
    // Update and form answer one after the other, the second being requested from within the first
    // answer, so one frame may not be enough.
    h.Frames(3);
    std::vector<std::string> expected{c.updateError ? "updateError" : "updated"};
    if (!c.updateError) expected.push_back(c.formError ? "formError" : "formDone");
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds);
  }
}

TEST(RemoteConfig, FetchSucceedsFailsOrLacksAKey) {
  struct Case {
    RemoteConfig::FetchOutcome fetch;
    std::vector<std::string> missing;
    LastFetchStatus status;
    bool faulted;
    bool hasReloadKey;
  };
  // In the last case the fetch succeeds but leaves out one key, so the status is still Success and
  // the task does not fault.
  const Case cases[] = {
      {RemoteConfig::FetchOutcome::Success, {}, LastFetchStatus::Success, false, true},
      {RemoteConfig::FetchOutcome::Failure, {}, LastFetchStatus::Failure, true, false},
      {RemoteConfig::FetchOutcome::Success, {"TIME_RELOAD_COLLAP_AD"}, LastFetchStatus::Success, false, false},
  };
  for (const Case& c : cases) {
    Harness h;
    // The stream is a temporary, so the file is closed and written at the end of this statement,
    // before the fetch reads it.
    std::ofstream(h.dataDir() / "remote-config.json") << R"({"ADS_INTERVAL": "45"})";
    RemoteConfig& rc = RemoteConfig::Instance();
    rc.script.fetch = c.fetch;
    rc.script.missingKeys = c.missing;
    EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Pending);
    engine::Task<void> fetch = rc.FetchAsync(std::chrono::seconds(0));
    h.Frame();
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(fetch.IsFaulted(), c.faulted);
    EXPECT_EQ(rc.Info().lastFetchStatus, c.status);
    // Fetching alone does not put values in force. Activation answers true when a fetch brought
    // something to activate, and after the failed fetch it completes with false instead of
    // faulting.
    engine::Task<bool> activate = rc.ActivateAsync();
    h.Frame();
    EXPECT_EQ(activate.Result(), !c.faulted);
    const ConfigValues& values = rc.AllValues();
    EXPECT_EQ(values.Contains("TIME_RELOAD_COLLAP_AD"), c.hasReloadKey);
    // Nothing was activated, so even the key in the data folder's file is absent and At throws.
    if (c.faulted) {
      EXPECT_THROW(values.At("ADS_INTERVAL"), std::out_of_range);
      continue;
    }
    EXPECT_EQ(values.At("ADS_INTERVAL").LongValue(), 45);  // the data folder overrides the asset
    EXPECT_EQ(values.At("ADS_INTERVAL").Source(), ValueSource::RemoteValue);
    // The file written above has no such key, so the override works key by key and the asset still
    // supplies the rest.
    EXPECT_TRUE(values.At("RESUME_ADS").BooleanValue());
    if (!c.hasReloadKey) {
      EXPECT_THROW(values.At("TIME_RELOAD_COLLAP_AD"), std::out_of_range);
    }
  }
}

TEST(ConfigValue, Conversions) {
  struct Case {
    nlohmann::json raw;
    bool b;
    int64_t l;
    double d;
    std::string s;
  };
  // The JSON type decides, not just the text. The number 5000000000 converts to true and needs 64
  // bits, while the string "12" gives 12 but is false. A JSON true is 1 as an integer yet 0.0 as a
  // double, and the string "true" is 0 as both. 2.75 is cut to 2.
  const Case cases[] = {
      {true, true, 1, 0.0, "true"},  {"true", true, 0, 0.0, "true"},
      {"0", false, 0, 0.0, "0"},     {5000000000LL, true, 5000000000LL, 5e9, "5000000000"},
      {"12", false, 12, 12.0, "12"}, {2.75, true, 2, 2.75, "2.75"},
  };
  for (const Case& c : cases) {
    ConfigValue v(c.raw, ValueSource::RemoteValue);
    // The raw value is printed on failure, as the loop gives no other sign of which case broke.
    EXPECT_EQ(v.BooleanValue(), c.b) << c.raw;
    EXPECT_EQ(v.LongValue(), c.l) << c.raw;
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d) << c.raw;
    EXPECT_EQ(v.StringValue(), c.s) << c.raw;
  }
}

TEST(Analytics, DependencyCheckEventsAndTheJsonLinesFile) {
  Harness h;
  Analytics& a = Analytics::Instance();
  a.script.status = DependencyStatus::UnavailableMissing;
  // The task is still open on return: its result is posted and needs the frame below.
  engine::Task<DependencyStatus> check = a.CheckAndFixDependenciesAsync();
  EXPECT_FALSE(check.IsCompleted());
  h.Frame();
  EXPECT_EQ(check.Result(), DependencyStatus::UnavailableMissing);

  a.LogEvent(
      "earn_virtual_currency",
      {{"virtual_currency_name", std::string("coin")}, {"value", int64_t{250}}, {"item_name", std::string("gacha")}});
  a.LogEvent("ad_impression", {{"value", 0.0015}});
  a.SetUserId("device-1");
  std::vector<SdkCall> calls = CallLog::Of("analytics");
  // The dependency check is entry 0, followed by two events and the user id, which is why the
  // indexes below start at 1.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].args.dump(),
            R"({"name":"earn_virtual_currency","parameters":[{"name":"virtual_currency_name","value":"coin"},)"
            R"({"name":"value","value":250},{"name":"item_name","value":"gacha"}]})");
  EXPECT_EQ(calls[3].call, "SetUserId");

  // Without this wait the file could be opened before both lines are in it.
  engine::PathQueue::WaitIdle();  // events are appended on a worker
  std::ifstream in(h.dataDir() / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) {
    // Each line is kept twice. Plain nlohmann::json sorts its keys, so only the text can show the
    // written order, while the parsed form makes single values easy to reach.
    lines.push_back(nlohmann::json::parse(line));
    texts.push_back(line);
  }
  // Two lines for four calls: only events go to the file, not the dependency check or the user id.
  ASSERT_EQ(lines.size(), 2u);
  // The time is compared as a literal, so it has to come from the harness's clock and not the wall
  // clock.
  EXPECT_EQ(texts[1],
            R"({"timeMs":1768471200016,"event":"ad_impression","parameters":[{"name":"value","value":0.0015}]})");
  EXPECT_EQ(lines[0]["event"], "earn_virtual_currency");
  EXPECT_EQ(lines[0]["parameters"][1]["value"], 250);
  EXPECT_EQ(lines[1]["parameters"][0]["value"], 0.0015);
}

// The desktop program's setting: the calls still act, the log keeps none of them; a new run
// records again.
TEST(CallLog, RecordingOffKeepsNoCallsWhileTheCallsStillAct) {
  {
    // The block ends this run before the next Harness is made, so two never exist at once.
    Harness h;
    CallLog::SetRecording(false);
    Analytics::Instance().LogEvent("ad_impression", {{"value", 0.5}});
    EXPECT_TRUE(CallLog::Calls().empty());
    engine::PathQueue::WaitIdle();
    std::ifstream in(h.dataDir() / "analytics.jsonl");
    std::string line;
    // The file is the evidence that the event was really handled, since the log has nothing to
    // show here.
    EXPECT_TRUE(std::getline(in, line) && line.find("ad_impression") != std::string::npos) << line;
  }
  // Nothing here switches recording back on; starting a new Harness does.
  Harness h;
  Analytics::Instance().SetUserId("device-2");
  EXPECT_EQ(CallLog::Names("analytics"), std::vector<std::string>{"SetUserId"});
}

TEST(Analytics, PushTokenAndMessagesArrivePosted) {
  Harness h;
  Analytics& a = Analytics::Instance();
  std::vector<std::string> got;
  a.onTokenReceived.Add([&](std::string token) { got.push_back("token:" + token); });
  a.onMessageReceived.Add([&](PushMessage m) { got.push_back("from:" + m.from); });
  // The handlers are added first. Subscribing posts the token and DeliverMessage posts the
  // message, so one frame brings both, in the order of the calls.
  a.SubscribeMessaging();
  a.DeliverMessage({"news"});
  EXPECT_TRUE(got.empty());
  h.Frame();
  EXPECT_EQ(got, (std::vector<std::string>{"token:local-push-token", "from:news"}));
}

// Keeps the conversion answers as text, marked "ok" or "fail". The app-open callbacks are left
// empty because this test looks only at conversion data.
class Receiver : public ConversionReceiver {
 public:
  std::vector<std::string> got;
  void onConversionDataSuccess(const std::string& d) override { got.push_back("ok " + d); }
  void onConversionDataFail(const std::string& e) override { got.push_back("fail " + e); }
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}
};

TEST(Attribution, RecordsOrderedValuesAndDeliversConversionAfterStart) {
  Harness h;
  Attribution& at = Attribution::Instance();
  Receiver receiver;
  // The receiver is handed over by address, so it has to stay alive through the frames that
  // deliver to it.
  at.InitSDK("secret-key", "app.id", &receiver);
  // An event sent before the start is recorded all the same; only the conversion data waits for
  // StartSDK.
  at.SendEvent("af_achieved_level", {{"level", "3"}, {"af_score", "10"}});
  h.Frame();
  EXPECT_TRUE(receiver.got.empty());  // nothing before the start
  at.StartSDK();
  at.LogAdRevenue({"Max", MediationNetwork::AdMediation, "USD", 0.02}, {{"ad_unit_name", "u"}, {"ad_format", "INTER"}});
  h.Frame();
  EXPECT_EQ(receiver.got, (std::vector<std::string>{R"(ok {"af_status":"Organic"})"}));
  std::vector<SdkCall> calls = CallLog::Of("attribution");
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].args.dump().find("secret-key"), std::string::npos);  // keys never recorded
  // Values are logged as a list of pairs to keep the order they were given in. An object with
  // sorted keys would put "af_score" before "level", and "ad_format" before "ad_unit_name" below.
  EXPECT_EQ(calls[1].args["values"].dump(), R"([["level","3"],["af_score","10"]])");
  EXPECT_EQ(calls[3].args["additional"].dump(), R"([["ad_unit_name","u"],["ad_format","INTER"]])");
}

}  // namespace
