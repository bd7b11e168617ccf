// Mobile ads stand-in: initialization, banner and medium-rectangle views, native overlay ads,
// sizes and placement, test units; scripted answers arrive posted, in order, and are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Settings.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/NativeOverlayAd.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Screen.h"

namespace {

using namespace engine::sdk;
using engine::testing::Harness;

// A phone screen with three pixels per unit.
struct MobileAdsTest : ::testing::Test {
  // 480 dpi over the base of 160 gives the factor 3, so the 1080 pixel width is 360 units. Sizes
  // are set in units and the expected rectangles are in pixels.
  MobileAdsTest() {
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(480.0f);
  }
  Harness h;
  std::vector<std::string> trace;
  std::thread::id mainThread = std::this_thread::get_id();
  bool offThread = false;

  // offThread is never set back, so one check at the end of a test covers every event noted before
  // it.
  void Note(std::string what) {
    if (std::this_thread::get_id() != mainThread) offThread = true;
    trace.push_back(std::move(what));
  }
  // A template because banner views and native overlay ads offer events of the same names. The
  // paid event is written as micros followed by the currency, such as "paid:1500EUR".
  template <class Ad>
  void TraceImpressions(Ad& ad) {
    ad.onAdImpressionRecorded.Add([this] { Note("impression"); });
    ad.onAdPaid.Add([this](AdValue v) { Note("paid:" + std::to_string(v.valueMicros) + v.currencyCode); });
    ad.onAdClicked.Add([this] { Note("clicked"); });
    ad.onAdFullScreenContentOpened.Add([this] { Note("opened"); });
    ad.onAdFullScreenContentClosed.Add([this] { Note("closed"); });
  }
  // Subscribing after Create is early enough, because answers come only from a later LoadAd and
  // are posted. The handlers capture the fixture, which has to outlive the view's events.
  std::shared_ptr<BannerView> Banner(const std::string& unit, AdSize size, AdPosition position) {
    auto view = BannerView::Create(unit, size, position);
    view->onBannerAdLoaded.Add([this] { Note("loaded"); });
    view->onBannerAdLoadFailed.Add([this](LoadAdError e) { Note("failed:" + e.message); });
    TraceImpressions(*view);
    return view;
  }
  // The live map of what is on screen now: a hidden or destroyed view has no entry, so an empty
  // map means nothing is shown.
  const std::map<uint64_t, AdViewPresentation>& Visible() {
    return dynamic_cast<HeadlessAdViewPresenter&>(AdViewPresenter::Current()).Visible();
  }
};

TEST_F(MobileAdsTest, InitializationCompletesPosted) {
  MobileAds& ads = MobileAds::Instance();
  // Longer than the single frame that follows and shorter than the 0.6 seconds after it, so both
  // sides of the completion are seen.
  ads.initScript.delaySeconds = 0.5;
  std::vector<std::string> adapters;
  ads.Initialize([&](const InitializationStatus& s) {
    for (const AdapterStatus& a : s.adapters) adapters.push_back(a.name);
  });
  h.Frame();
  EXPECT_FALSE(ads.IsInitialized());
  h.Seconds(0.6f);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(adapters, std::vector<std::string>{"LocalTestAdapter"});
}

TEST_F(MobileAdsTest, CollapsibleBannerLoadsPaysOnceAndReportsTheServingAdapter) {
  // Scripts are kept by ad unit id, so this one reaches the view only because both use "collap".
  MobileAdScript& script = MobileAds::Instance().ScriptFor("collap");
  script.currencyCode = "EUR";
  script.adSourceName = "Source A";
  auto view = Banner("collap", AdSize::AnchoredAdaptive(AdSize::FullWidth, Orientation::Portrait), AdPosition::Bottom);
  view->LoadAd(AdRequest{}.AddExtra("collapsible", "bottom"));
  EXPECT_TRUE(trace.empty());  // never inline
  h.Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "impression", "paid:1500EUR"}));
  EXPECT_FALSE(offThread);
  EXPECT_TRUE(view->IsCollapsible());
  ASSERT_TRUE(view->GetResponseInfo() && view->GetResponseInfo()->loadedAdapter);
  EXPECT_EQ(view->GetResponseInfo()->loadedAdapter->adSourceName, "Source A");

  ASSERT_EQ(Visible().size(), 1u);
  // Refers into the presenter's map, so it is read before the Hide below takes the view off the
  // screen.
  const AdViewPresentation& shown = Visible().begin()->second;
  EXPECT_TRUE(shown.collapsible);
  EXPECT_EQ(shown.screenRect, (engine::Rect{0, 0, 1080, 56 * 3}));  // 360 units wide: 56 high
  view->Hide();
  view->Show();
  h.Frame();
  EXPECT_EQ(trace.size(), 3u);  // shown again: no second impression for the same ad
  // Whether a view is collapsible follows its latest load. This request carries an id but not the
  // "collapsible" extra, so the new ad is a plain one.
  view->LoadAd(AdRequest{}.AddExtra("collapsible_request_id", "g-1"));
  h.Frame();
  EXPECT_FALSE(view->IsCollapsible());
  EXPECT_EQ(trace.size(), 6u);  // a new ad: a new impression
  EXPECT_EQ(CallLog::Names("mobileAds"), (std::vector<std::string>{"CreateBannerView", "LoadBannerAd", "HideBannerView",
                                                                   "ShowBannerView", "LoadBannerAd"}));
  // FullWidth has been resolved by now: the log holds the size in units, 360 by 56, and not the
  // pixels of the screen rectangle.
  EXPECT_EQ(CallLog::Of("mobileAds")[0].args.dump(), R"({"adUnitId":"collap","size":[360,56],"position":"BOTTOM"})");
  EXPECT_EQ(CallLog::Of("mobileAds")[1].args.dump(), R"({"adUnitId":"collap","extras":{"collapsible":"bottom"}})");
}

TEST_F(MobileAdsTest, FailuresRetriesReloadsAndDestroy) {
  MobileAdScript& script = MobileAds::Instance().ScriptFor("mrec");
  // A load that gets replaced still uses up its entry. The first load takes false and fails, the
  // second takes false but is replaced, and the third takes true and loads.
  script.fills = {false, false, true};
  script.loadDelaySeconds = 1.0;
  // With a negative amount no paid event is sent, which is why the trace goes from "impression"
  // straight to "clicked".
  script.paidMicros = -1;
  script.clicked = true;
  auto view = Banner("mrec", AdSize::MediumRectangle(), AdPosition::Top);
  // Hiding before the load keeps loading and showing apart: the ad arrives, but its impression
  // waits for Show.
  view->Hide();
  view->LoadAd({});
  h.Seconds(1.1f);
  view->LoadAd({});
  view->LoadAd({});  // replaces the pending load: only its answer arrives
  h.Seconds(1.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"failed:No fill.", "loaded"}));  // hidden: no impression
  EXPECT_TRUE(Visible().empty());
  view->Show();
  EXPECT_EQ(Visible().begin()->second.kind, AdViewKind::MediumRectangle);
  // 300 by 250 units become 900 by 750 pixels, centred at (1080 - 900) / 2 = 90, with the top edge
  // on the screen's: 1920 - 750 = 1170.
  EXPECT_EQ(Visible().begin()->second.screenRect, (engine::Rect{90, 1170, 900, 750}));
  h.Frame();
  EXPECT_EQ(trace,
            (std::vector<std::string>{"failed:No fill.", "loaded", "impression", "clicked", "opened", "closed"}));

  // Destroyed with a load pending, and the 1.5 seconds outlast the scripted delay of one second,
  // so an answer that survived would show up in the trace.
  view->LoadAd({});
  view->Destroy();
  h.Seconds(1.5f);
  EXPECT_EQ(trace.size(), 6u);  // nothing after Destroy
  EXPECT_TRUE(Visible().empty());
  view->Show();
  EXPECT_TRUE(Visible().empty());
}

TEST_F(MobileAdsTest, NativeOverlayLoadsRendersShowsAndFails) {
  MobileAds::Instance().ScriptFor("native").fills = {false, true};
  std::shared_ptr<NativeOverlayAd> ad;
  auto load = [&] {
    // The callback gets either an ad or an error. On failure the pointer is null, and moving it
    // into ad leaves that null for the check after the frame.
    NativeOverlayAd::Load("native", {}, {MediaAspectRatio::Any, AdChoicesPlacement::TopRight},
                          [&](std::shared_ptr<NativeOverlayAd> got, std::optional<LoadAdError> e) {
                            Note(e ? "failed:" + e->ToString() : "loaded");
                            ad = std::move(got);
                          });
  };
  load();
  h.Frame();
  EXPECT_EQ(ad, nullptr);
  load();
  h.Frame();
  ASSERT_NE(ad, nullptr);
  // Possible only now, because the ad object does not exist until the load has answered.
  // Impression and payment wait for Show, so none is lost.
  TraceImpressions(*ad);
  NativeTemplateStyle style;
  style.templateId = "small";
  style.mainBackgroundColor = engine::Color{1, 0, 0, 1};
  style.callToActionText =
      NativeTemplateTextStyle{engine::Color{0, 1, 0, 1}, engine::Color{1, 1, 1, 1}, 9, NativeTemplateFontStyle::Bold};
  ad->RenderTemplate(style, AdPosition::TopRight);
  EXPECT_TRUE(Visible().empty());  // rendered, not yet shown
  // All three calls come before the next frame, and the trace still has a single impression and
  // payment.
  ad->Show();
  ad->Hide();
  ad->Show();
  h.Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"failed:Code: 3, Message: No fill., Domain: local.mobileads", "loaded",
                                             "impression", "paid:1500USD"}));
  ASSERT_EQ(Visible().size(), 1u);
  const AdViewPresentation& shown = Visible().begin()->second;
  // The small template takes 355 by 90 units, or 1065 by 270 pixels, so the corner lies at x = 15
  // and y = 1650.
  EXPECT_EQ(shown.screenRect, (engine::Rect{1080 - 355 * 3, 1920 - 90 * 3, 355 * 3, 90 * 3}));
  EXPECT_EQ(shown.style["callToActionText"]["fontSize"], 9);
  ad->Destroy();
  EXPECT_TRUE(Visible().empty());
  EXPECT_EQ(CallLog::Names("mobileAds"),
            (std::vector<std::string>{"LoadNativeOverlayAd", "LoadNativeOverlayAd", "RenderNativeOverlayAd",
                                      "ShowNativeOverlayAd", "HideNativeOverlayAd", "ShowNativeOverlayAd",
                                      "DestroyNativeOverlayAd"}));
  // The log writes the enum values as numbers, so reordering the enumerators would change this
  // text.
  EXPECT_EQ(CallLog::Of("mobileAds")[0].args.dump(),
            R"({"adUnitId":"native","extras":{},"mediaAspectRatio":1,"adChoicesPlacement":1})");
}

TEST_F(MobileAdsTest, AdaptiveSizesAndPositions) {
  struct Case {
    int width;
    Orientation orientation;
    AdSize size;
  };
  // The portrait heights fit 50/320 of the width, rounded: 411 gives 64 and 360 gives 56. The 640
  // row would come to 100 but stays at 90. The last row reads both width and orientation from the
  // screen.
  const Case cases[] = {
      {320, Orientation::Portrait, {320, 50}},
      {411, Orientation::Portrait, {411, 64}},
      {640, Orientation::Portrait, {640, 90}},
      {320, Orientation::Landscape, {320, 32}},
      {AdSize::FullWidth, Orientation::Current, {360, 56}},
  };
  for (const Case& c : cases) EXPECT_EQ(AdSize::AnchoredAdaptive(c.width, c.orientation), c.size) << c.width;
  engine::Screen::SetResolution(1920, 1080);
  EXPECT_EQ(AdSize::AnchoredAdaptive(AdSize::FullWidth), (AdSize{640, 64}));  // landscape now
  // The offsets are units from the top left, while the rectangle counts from the bottom: 1080 - 20
  // * 3 - 50 * 3 = 870.
  EXPECT_EQ(PlaceOnScreen(AdSize::Banner(), 10, 20), (engine::Rect{30, 1080 - 60 - 150, 960, 150}));
  EXPECT_EQ(PlaceOnScreen(AdSize::Banner(), AdPosition::BottomRight), (engine::Rect{960, 0, 960, 150}));
}

TEST_F(MobileAdsTest, TestUnitsComeFromTheSettings) {
  EXPECT_FALSE(MobileAds::TestAdUnitId(TestAdUnit::AdaptiveBanner).empty());
  // Patched after the settings have already been read once, so the lookup has to use the current
  // settings each time and not keep the first answer.
  engine::Settings::Patch({{"mobileAds", {{"testUnits", {{"nativeOverlay", "patched-native"}}}}}});
  EXPECT_EQ(MobileAds::TestAdUnitId(TestAdUnit::NativeOverlay), "patched-native");
  EXPECT_NE(MobileAds::TestAdUnitId(TestAdUnit::Banner), MobileAds::TestAdUnitId(TestAdUnit::AdaptiveBanner));
}

}  // namespace
