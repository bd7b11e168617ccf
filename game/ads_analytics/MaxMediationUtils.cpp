// The mediation adapter.
#include "game/ads_analytics/MaxMediationUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/HeaderBidding.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AppflyerTrackingEvent.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/sdk/BannerLogStatistic.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"

using engine::sdk::AdError;
using engine::sdk::AdFormat;
using engine::sdk::AdInfo;
using engine::sdk::AdMediation;

namespace {
// Connects the game to the ad mediation SDK. Awake fills in the ad unit ids, InitMediation starts
// the SDKs, and OnInitialized then subscribes to the events and requests the first ads. From there
// the event handlers keep things going: a closed full-screen ad loads its successor, and failed
// banner, interstitial and rewarded loads are retried after a growing delay. The retry counters
// and rewardFor are shared between the show functions and the handlers. Paid impressions of all
// formats meet in OnRevenue, which reports them to attribution, analytics and the ad log.
constexpr const char* kBidResponseKey = "header_bidding_response";
constexpr const char* kBidErrorKey = "header_bidding_error";

// Doubles the delay per attempt up to a limit. Callers raise the counter first, so with cap 4 the
// delays are 2, 4, 8, 16 and then 16 again; with cap 6 they grow to 64. The cap also keeps the
// shift within range however high the counter climbs.
float BackOff(int k, int cap) { return static_cast<float>(1 << std::min(cap, k)); }

void FromSettings(std::string& field, const char* pointer) {
  // A value set in the editor wins; the settings file supplies just the ids left empty.
  if (field.empty()) field = engine::Settings::Text(pointer);
}

std::string AdWhere() {
  AdsManager* m = AdsManager::Instance();
  // Revenue can be reported while no manager exists; the placement is then empty text.
  return m ? m->adWhere : std::string();
}
}  // namespace

void MaxMediationUtils::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("isDebug", isDebug);
  v.Field("bannerAdUnitIDAndroid", bannerAdUnitIDAndroid);
  v.Field("interAdUnitIDAndroid", interAdUnitIDAndroid);
  v.Field("rewardAdUnitIDAndroid", rewardAdUnitIDAndroid);
  v.Field("aoaAdUnitIDAndroid", aoaAdUnitIDAndroid);
  v.Field("mrecAdUnitIDAndroid", mrecAdUnitIDAndroid);
  v.Field("appIdAPSAndroid", appIdAPSAndroid);
  v.Field("amazonBannerSlotIdAndroid", amazonBannerSlotIdAndroid);
}

void MaxMediationUtils::Awake() {
  FromSettings(bannerAdUnitIDAndroid, "/mediation/bannerUnit");
  FromSettings(interAdUnitIDAndroid, "/mediation/interstitialUnit");
  FromSettings(rewardAdUnitIDAndroid, "/mediation/rewardedUnit");
  FromSettings(aoaAdUnitIDAndroid, "/mediation/appOpenUnit");
  FromSettings(mrecAdUnitIDAndroid, "/mediation/mrecUnit");
  FromSettings(appIdAPSAndroid, "/headerBidding/appId");
  FromSettings(amazonBannerSlotIdAndroid, "/headerBidding/bannerSlotId");
  // The setting can turn debugging on but cannot turn off a flag set in the editor.
  isDebug = isDebug || engine::Settings::Flag("/debug/mediation");
}

// ---- start ----

void MaxMediationUtils::InitMediation(std::function<void()>) {
  engine::Log::Info("Start init max mediation !");
  AdMediation& sdk = AdMediation::Instance();
  // Attached before Initialize, so the completion cannot be missed. Everything that needs the SDK
  // running waits in OnInitialized.
  sdk.onInitialized.Add(this, [this] { OnInitialized(); });
  engine::sdk::HeaderBiddingOptions options;
  options.testMode = isDebug;
  options.useGeoLocation = true;
  options.mraidPolicy = "custom";
  options.adNetwork = "AdMediation";
  options.mraidVersions = {"1.0", "2.0", "3.0"};
  // Header bidding is set up before the mediation starts, because OnInitialized requests a bid
  // straight away.
  engine::sdk::HeaderBidding::Instance().Initialize(appIdAPSAndroid, options);
  sdk.SetCreativeDebuggerEnabled(isDebug);
  sdk.Initialize();
}

// For interstitial, rewarded and app-open ads the handlers are attached before the first load, so
// even an immediate result is counted and retried where a retry exists. The banner is not created
// here; it waits for the answer to the bid request.
void MaxMediationUtils::OnInitialized() {
  engine::Log::Info("Init max mediation success !");
  RequestBannerBid();
  SubscribeInterstitial();
  LoadInterstitial();
  SubscribeRewarded();
  LoadRewardedAd();
  SubscribeMrecAndAppOpen();
  AdMediation::Instance().appOpen.Load(aoaAdUnitIDAndroid);
  if (isDebug) Invoke([this] { DelayShowDebugger(); }, 10.0f);
}

// The header-bidding answer (bid or error) rides on the mediation banner, created either way.
void MaxMediationUtils::RequestBannerBid() {
  // Kept in a member because the answer arrives after this function has returned.
  bannerAdRequest = engine::sdk::BannerBidRequest::Create(320, 50, amazonBannerSlotIdAndroid);
  bannerAdRequest->onFailure.Add(this, [this](engine::sdk::BidError error) {
    // The error is attached to the ad unit before the banner is created, so the view has it from
    // its start. The success branch keeps the same order with the bid data.
    AdMediation::Instance().SetViewLocalExtraParameter(AdFormat::Banner, bannerAdUnitIDAndroid, kBidErrorKey,
                                                       error.ToJson());
    CreateBanner();
    bannerAdRequest.reset();
  });
  bannerAdRequest->onSuccess.Add(this, [this](engine::sdk::BidResponse response) {
    AdMediation::Instance().SetViewLocalExtraParameter(AdFormat::Banner, bannerAdUnitIDAndroid, kBidResponseKey,
                                                       response.extras);
    CreateBanner();
    bannerAdRequest.reset();
  });
  bannerAdRequest->LoadAd();
}

// Runs from whichever bid answer arrives, so a failed bid delays the banner but does not prevent
// it.
void MaxMediationUtils::CreateBanner() {
  AdMediation& sdk = AdMediation::Instance();
  auto& e = sdk.bannerEvents;
  // A good load clears the counter, so the next failure waits 2 again, not the longer delay
  // reached before.
  e.onLoaded.Add(this, [this](std::string, AdInfo) { retryAttemptBanner = 0; });
  e.onLoadFailed.Add(this, [this](std::string, AdError err) {
    engine::Log::Info("BannerOnAdLoadFailedEvent" + err.message);
    ++retryAttemptBanner;
    Invoke([this] { AdMediation::Instance().LoadView(AdFormat::Banner, bannerAdUnitIDAndroid); },
           BackOff(retryAttemptBanner, 4));
  });
  e.onRevenuePaid.Add(this, [this](std::string, AdInfo i) { OnRevenue(AdFormat::Banner, i); });
  sdk.CreateView(AdFormat::Banner, bannerAdUnitIDAndroid, engine::sdk::AdViewPosition::BottomCenter);
  sdk.SetViewBackgroundColor(AdFormat::Banner, bannerAdUnitIDAndroid, engine::Color(0, 0, 0, 1));
}

void MaxMediationUtils::SubscribeInterstitial() {
  auto& e = AdMediation::Instance().interstitial.events;
  e.onLoaded.Add(this, [this](std::string, AdInfo) {
    AppflyerTrackingEvent::SendEventLoadedInter();
    FirebaseTrackingEvent::ad_inter_load_success(AdsManager::LEVEL());
    // Clears the back-off, which both failed loads and shows without a ready ad push up.
    retryAttemptInter = 0;
  });
  e.onLoadFailed.Add(this, [this](std::string, AdError) {
    FirebaseTrackingEvent::ad_inter_load_fail(AdsManager::LEVEL());
    BackOffInterstitial();
  });
  e.onDisplayed.Add(this, [](std::string, AdInfo) {
    AppflyerTrackingEvent::SendEventDisplayInter();
    // Records when an interstitial was last on screen, in the engine's game time; OnRevenue writes
    // the same value.
    AdsManager::lastTimeShowInter() = engine::Time::time();
  });
  e.onClicked.Add(this, [](std::string, AdInfo) { FirebaseTrackingEvent::ad_inter_click(AdsManager::LEVEL()); });
  // An ad can be shown once, so its successor is requested as soon as it closes. The failed
  // display below does the same, or no interstitial would be ready for the next request.
  e.onHidden.Add(this, [this](std::string, AdInfo) { LoadInterstitial(); });
  e.onDisplayFailed.Add(this, [this](std::string, AdError, AdInfo) { LoadInterstitial(); });
  e.onRevenuePaid.Add(this, [this](std::string, AdInfo i) { OnRevenue(AdFormat::Interstitial, i); });
}

void MaxMediationUtils::SubscribeRewarded() {
  auto& e = AdMediation::Instance().rewarded.events;
  e.onLoaded.Add(this, [this](std::string, AdInfo) {
    AppflyerTrackingEvent::SendEventLoadedReward();
    // rewardFor holds the placement of the latest ShowVideo call. Ads load ahead of time, so this
    // event names the previous request, and before the first one whatever value the field started
    // with.
    FirebaseTrackingEvent::ads_reward_load(AdsManager::LEVEL(), rewardFor);
    retryAttempt = 0;
  });
  e.onLoadFailed.Add(this, [this](std::string, AdError) { BackOffRewarded(); });
  e.onDisplayed.Add(this, [this](std::string, AdInfo) {
    AppflyerTrackingEvent::SendEventDisplayReward();
    FirebaseTrackingEvent::ads_reward_show_success(AdsManager::LEVEL(), rewardFor);
  });
  e.onClicked.Add(
      this, [this](std::string, AdInfo) { FirebaseTrackingEvent::ads_reward_click(AdsManager::LEVEL(), rewardFor); });
  e.onRevenuePaid.Add(this, [this](std::string, AdInfo i) { OnRevenue(AdFormat::Rewarded, i); });
  e.onHidden.Add(this, [this](std::string, AdInfo) { LoadRewardedAd(); });
  // A failed display gives no hidden event to rely on, so the reload is requested here as well.
  e.onDisplayFailed.Add(this, [this](std::string, AdError, AdInfo) {
    FirebaseTrackingEvent::ads_reward_show_fail(AdsManager::LEVEL(), rewardFor);
    LoadRewardedAd();
  });
  e.onRewardReceived.Add(this, [this](std::string, engine::sdk::AdReward, AdInfo) {
    // The reward is granted before the event is logged and does not depend on analytics being
    // ready.
    if (AdsManager* m = AdsManager::Instance()) m->OnRewarded();
    FirebaseTrackingEvent::ads_reward_complete(AdsManager::LEVEL(), rewardFor);
  });
}

void MaxMediationUtils::SubscribeMrecAndAppOpen() {
  AdMediation& sdk = AdMediation::Instance();
  // The view is created once at startup; ShowMrec and HideMrec then just switch its visibility.
  sdk.CreateView(AdFormat::MRec, mrecAdUnitIDAndroid, engine::sdk::AdViewPosition::TopCenter);
  sdk.mrecEvents.onRevenuePaid.Add(this, [this](std::string, AdInfo i) { OnRevenue(AdFormat::MRec, i); });
  auto& e = sdk.appOpen.events;
  // Reloads after closing. A failed app-open load has no retry handler here; the next
  // ShowAppOpenAdMax that finds no ad ready asks again.
  e.onHidden.Add(this, [this](std::string, AdInfo) { AdMediation::Instance().appOpen.Load(aoaAdUnitIDAndroid); });
  e.onRevenuePaid.Add(this, [this](std::string, AdInfo i) { OnRevenue(AdFormat::AppOpen, i); });
}

// ---- loads and back-off ----

void MaxMediationUtils::LoadInterstitial() { AdMediation::Instance().interstitial.Load(interAdUnitIDAndroid); }
void MaxMediationUtils::LoadRewardedAd() { AdMediation::Instance().rewarded.Load(rewardAdUnitIDAndroid); }

void MaxMediationUtils::BackOffInterstitial() {
  ++retryAttemptInter;
  // The first failure waits 2 and the sixth and later ones 64, a longer limit than the 16 used for
  // banner and rewarded ads.
  Invoke([this] { LoadInterstitial(); }, BackOff(retryAttemptInter, 6));
}

void MaxMediationUtils::BackOffRewarded() {
  ++retryAttempt;
  Invoke([this] { LoadRewardedAd(); }, BackOff(retryAttempt, 4));
}

void MaxMediationUtils::DelayShowDebugger() {
  if (isDebug) AdMediation::Instance().ShowMediationDebugger();
}

// ---- shows ----

void MaxMediationUtils::ShowBanner() { AdMediation::Instance().ShowView(AdFormat::Banner, bannerAdUnitIDAndroid); }
void MaxMediationUtils::HideBanner() { AdMediation::Instance().HideView(AdFormat::Banner, bannerAdUnitIDAndroid); }

void MaxMediationUtils::ShowInter(const std::string&, std::function<void(bool)> callback) {
  auto& inter = AdMediation::Instance().interstitial;
  const bool ready = inter.IsReady(interAdUnitIDAndroid);
  if (ready) {
    inter.Show(interAdUnitIDAndroid);
  } else {
    // No ad is ready, so a load is scheduled for a later request and the caller hears false now.
    // The miss raises the same counter as a failed load.
    BackOffInterstitial();
  }
  // Tells the caller whether a display was started, not that the ad was watched or closed.
  if (callback) callback(ready);
}

void MaxMediationUtils::ShowVideo(const std::string& placement, const engine::BoundEvent* noAd,
                                  std::function<void(bool)> callback) {
  // Stored before the show, because the display, click and reward handlers read it to name the
  // placement in their events.
  rewardFor = placement;
  auto& rewarded = AdMediation::Instance().rewarded;
  if (rewarded.IsReady(rewardAdUnitIDAndroid)) {
    rewarded.Show(rewardAdUnitIDAndroid);
    if (callback) callback(true);
    return;
  }
  // The no-ad event comes before the callback, so its listeners have run by the time the caller
  // learns of the failure. The retry is scheduled last.
  if (noAd) noAd->Invoke(std::string());
  if (callback) callback(false);
  BackOffRewarded();
}

bool MaxMediationUtils::ShowMrec() {
  AdMediation::Instance().ShowView(AdFormat::MRec, mrecAdUnitIDAndroid);
  // Reports that the view was asked to show, whether or not an ad has been loaded into it.
  return true;
}

void MaxMediationUtils::HideMrec() { AdMediation::Instance().HideView(AdFormat::MRec, mrecAdUnitIDAndroid); }

void MaxMediationUtils::ShowAppOpenAdMax() {
  AdsManager* m = AdsManager::Instance();
  // The block applies when a manager exists; without one the ad may still be shown.
  if (m && m->blockResumeAd) return;
  auto& aoa = AdMediation::Instance().appOpen;
  if (aoa.IsReady(aoaAdUnitIDAndroid)) {
    aoa.Show(aoaAdUnitIDAndroid);
  } else {
    // Nothing is shown this time; the load prepares an ad for the next call.
    aoa.Load(aoaAdUnitIDAndroid);
  }
}

void MaxMediationUtils::OnApplicationPause(bool paused) {
  // Acts on the return to the game, not on leaving it, and when the remote setting allows resume
  // ads.
  if (paused || !AdsManager::RESUME_ADS()) return;
  if (AdsManager* m = AdsManager::Instance()) m->ShowResumeAd();
}

// ---- revenue ----

void MaxMediationUtils::OnRevenue(AdFormat format, const AdInfo& info) {
  // A negative amount is dropped before any report, so it reaches none of the three receivers.
  // Zero passes.
  if (info.revenue < 0) return;
  // Moves the last-shown time forward again, since payment may be reported later than the display.
  if (format == AdFormat::Interstitial) AdsManager::lastTimeShowInter() = engine::Time::time();
  engine::sdk::Attribution::Instance().LogAdRevenue(
      {"Max", engine::sdk::MediationNetwork::AdMediation, "USD", info.revenue},
      {{"ad_unit_name", info.adUnitIdentifier}, {"ad_format", info.adFormat}, {"ad_placement", info.placement}});
  engine::sdk::Analytics::Instance().LogEvent("ad_impression", {{"ad_platform", std::string("max_mediation")},
                                                                {"ad_source", info.networkName},
                                                                {"ad_format", info.adFormat},
                                                                {"currency", std::string("USD")},
                                                                {"value", info.revenue}});
  using Zelmar::ZelmarAnalytics::AdType;
  const std::string where = AdWhere();
  // Banner revenue goes to the statistic collector and returns, so it does not also produce a
  // separate ad log entry.
  if (format == AdFormat::Banner) {
    Zelmar::ZelmarAnalytics::BannerLogStatistic::Instance().Log(where, info.revenuePrecision, "", info.revenue,
                                                                info.networkName, "Max", std::nullopt);
    return;
  }
  // Banner has already returned, so the final branch is reached by MRec, which is logged under the
  // Banner type.
  const AdType type = format == AdFormat::Interstitial ? AdType::Interstitial
                      : format == AdFormat::Rewarded   ? AdType::Reward
                      : format == AdFormat::AppOpen    ? AdType::AppOpen
                                                       : AdType::Banner;
  Zelmar::ZelmarAnalytics::ZAdLog(type, where, 0, info.revenuePrecision, "", info.revenue, info.networkName, "Max")
      .Send();
}
