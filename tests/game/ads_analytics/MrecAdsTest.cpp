// Medium-rectangle layouts switching back to the first origin, the remote placement condition,
// the conditioned medium-rectangle banner and the native overlay ad.
#include "AdsTestSupport.h"

#include "engine/sdk/MobileAds.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/ContentByMREC.h"
#include "game/ads_analytics/MrecBanner.h"
#include "game/ads_analytics/NativeAdsManager.h"
#include "game/ads_analytics/RemoteActiveAndMinLevel.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::sdk::CallLog;
using Json = nlohmann::ordered_json;

class MrecAds : public adstest::AdsFixture {};

// Each element is opened and closed twice. Between opening and closing, size and scale are
// overwritten, so an element that saved its origin again on a later opening would fail the second
// round.
TEST_F(MrecAds, LayoutSwitchesBackToTheFirstOriginRead) {
  GameObject* dialog = GameObject::Create<RectTransform>("Dialog");
  struct Element {
    bool changeLocal;
    bool userSize;
    Vector3 origin;
  };
  // The first element works in local coordinates and takes the banner size. The second works in
  // world coordinates and keeps its own size. Together they cover both values of each flag.
  const Element elements[] = {{true, true, {10, 20, 5}}, {false, false, {-30, 40, 0}}};
  std::vector<ContentByMREC*> contents;
  for (const Element& e : elements) {
    GameObject* go = GameObject::Create<RectTransform>("Part", dialog);
    auto* rect = go->transform().AsRectTransform();
    rect->SetSizeDelta({200, 100});
    if (e.changeLocal) {
      // The origin is set in the same space that the element will read it in, because the checks
      // below compare in that space.
      rect->SetLocalPosition(e.origin);
    } else {
      rect->SetPosition(e.origin);
    }
    rect->SetLocalScale({0.5f, 0.5f, 1});
    // The element's fields come from the scene before it wakes; set them on a disabled object.
    go->SetActive(false);
    auto* c = go->AddComponent<ContentByMREC>();
    c->_changeLocal = e.changeLocal;
    c->_userSize = e.userSize;
    c->_mrec_Pos = {1, 2};
    c->_mrecScale = {0.8f, 0.8f};
    c->_mrecSize = {300, 50};
    go->SetActive(true);
    contents.push_back(c);
  }
  // This move also proves that the origin is read on waking. The second element's world x goes
  // from -30 to 70 here, yet closing must bring it back to -30.
  dialog->transform().SetPosition({100, 0, 0});  // world and local positions now differ
  for (int open = 0; open < 2; ++open) {
    // The widths are taken before opening because the second element must keep whatever it had:
    // 200 in the first round, and the 7 left by the first round in the second.
    std::vector<float> widths;
    for (ContentByMREC* c : contents) widths.push_back(c->transform().AsRectTransform()->sizeDelta().x);
    for (ContentByMREC* c : contents) c->SetContentMREC(true);
    for (std::size_t i = 0; i < contents.size(); ++i) {
      auto* rect = contents[i]->transform().AsRectTransform();
      const Vector3 p = elements[i].changeLocal ? rect->localPosition() : rect->position();
      EXPECT_NEAR(p.x, 1, 1e-4) << i;
      EXPECT_NEAR(p.y, 2, 1e-4) << i;
      EXPECT_EQ(rect->localScale().x, 0.8f);
      // The configured scale has only x and y, so z ends up as 0 while the layout is switched.
      EXPECT_EQ(rect->localScale().z, 0.0f);
      EXPECT_EQ(rect->sizeDelta().x, elements[i].userSize ? 300.0f : widths[i]);  // size only when asked
      rect->SetSizeDelta({7, 7});  // changed in between: the origin stays the first read
      rect->SetLocalScale({3, 3, 3});
    }
    for (ContentByMREC* c : contents) c->SetContentMREC(false);
    for (std::size_t i = 0; i < contents.size(); ++i) {
      auto* rect = contents[i]->transform().AsRectTransform();
      const Vector3 p = elements[i].changeLocal ? rect->localPosition() : rect->position();
      const Vector3 want = elements[i].origin;
      EXPECT_NEAR(p.x, want.x, 1e-4) << i;
      EXPECT_NEAR(p.y, want.y, 1e-4) << i;
      // Depth is not restored: the first element started with z 5 and still comes back with 0.
      EXPECT_EQ(p.z, 0.0f);
      EXPECT_EQ(rect->localScale().x, 0.5f);
      // Closing restores the size only where opening changed it. The first element returns from 7
      // to 200, the second keeps the 7 set in between.
      EXPECT_EQ(rect->sizeDelta().x, elements[i].userSize ? 200.0f : 7.0f);
    }
  }
}

// The condition and the banner sit on the same object. The condition takes its values only when
// OnFetchComplete runs, so each Activate below is followed by that call.
TEST_F(MrecAds, RemoteConditionGatesTheMrecBanner) {
  GameObject* go = GameObject::Create("Mrec");
  auto* condition = go->AddComponent<RemoteActiveAndMinLevel>();
  condition->_remoteActiveKey = "MREC_ACTIVE";
  condition->_remoteLevelKey = "MREC_MIN_LEVEL";
  auto* mrec = go->AddComponent<MrecBanner>();
  EXPECT_TRUE(condition->IsSuitable());  // on, level 0 until the fetch
  Activate({{"MREC_ACTIVE", true}, {"MREC_MIN_LEVEL", 3}});
  condition->OnFetchComplete();
  struct Case {
    int level;
    bool loads;
  };
  // The minimum level is inclusive: with 3 configured, level 2 is refused while 3 and 4 load.
  for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
    AdsManager::SetLEVEL(c.level);
    // With the log emptied before each attempt, a refused load can be checked for making no ad
    // call at all, not just for returning false.
    CallLog::Clear();
    EXPECT_EQ(mrec->LoadAd(engine::sdk::AdPosition::Top), c.loads) << c.level;
    EXPECT_EQ(CallLog::Names("mobileAds").empty(), !c.loads) << c.level;
  }
  EXPECT_EQ(mrec->bannerView()->GetAdSize(), engine::sdk::AdSize::MediumRectangle());
  EXPECT_EQ(mrec->adUnitId(), "local-mrec-banner-unit");

  // A missing key ends the update there: the level was read, the switch keeps its state.
  Activate({{"MREC_MIN_LEVEL", 9}});
  EXPECT_THROW(condition->OnFetchComplete(), std::out_of_range);
  EXPECT_EQ(condition->_minLevelActive, 9);
  EXPECT_TRUE(condition->_adsActive);
  // The minimum drops to 0 so that the level, still 4 from the loop, cannot be the reason for the
  // refusal. Only the switch can.
  Activate({{"MREC_ACTIVE", false}, {"MREC_MIN_LEVEL", 0}});
  condition->OnFetchComplete();
  EXPECT_FALSE(mrec->LoadAd(engine::sdk::AdPosition::Top));
}

TEST_F(MrecAds, MrecRevenueAndLoadFailure) {
  auto& script = engine::sdk::MobileAds::Instance().ScriptFor("local-mrec-banner-unit");
  // The two LoadAd calls use these outcomes in turn: the first is filled, the second fails.
  script.fills = {true, false};
  script.clicked = true;
  MrecBanner* mrec = MrecBanner::Instance();
  AdsManager* ads = AdsManager::Instance();
  h.Frame();
  mrec->LoadAd(10, 20);
  h.Frames(2);
  const Json imp = adstest::LastParameters("ad_impression");
  // The parameters are read by index below, so their number and order are part of what is checked,
  // not only their values.
  ASSERT_EQ(imp.size(), 6u);
  EXPECT_EQ(imp[3]["value"], "mrec_banner");
  EXPECT_DOUBLE_EQ(imp[4]["value"].get<double>(), 0.0015);
  EXPECT_TRUE(ads->blockResumeAd);
  mrec->LoadAd(10, 20);
  h.Frames(2);
  EXPECT_TRUE(
      h.log().ContainsSubstring(engine::LogLevel::Error, "Mrec banner view failed to load an ad with error : "));
  int loads = 0;
  // The comparison adds 1 for each matching call. The same count is repeated after 600 more
  // frames, and any load request made in between would raise it.
  for (const auto& c : CallLog::Of("mobileAds")) loads += c.call == "LoadBannerAd";
  h.Frames(600);
  int after = 0;
  for (const auto& c : CallLog::Of("mobileAds")) after += c.call == "LoadBannerAd";
  EXPECT_EQ(after, loads);  // no retry
}

TEST_F(MrecAds, NativeOverlayLoadsAfterStartAndRendersTheSmallTemplate) {
  NativeAdsManager* native = NativeAdsManager::Instance();
  native->ShowAd();  // nothing held yet: no call
  // The test asks for no load itself, so the ad held after these frames comes from the manager's
  // own start.
  h.Frames(4);
  ASSERT_NE(native->ad(), nullptr);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "init mobile ads"));
  native->RenderAd();
  native->ShowAd();
  EXPECT_TRUE(native->ad()->IsShowing());
  const auto calls = CallLog::Of("mobileAds");
  Json style;
  for (const auto& c : calls)
    if (c.call == "RenderNativeOverlayAd") style = c.args;
  EXPECT_EQ(style["position"], "TOP_RIGHT");
  EXPECT_EQ(style["style"]["templateId"], "small");
  native->DestroyAd();
  EXPECT_EQ(native->ad(), nullptr);
  const auto names = CallLog::Names("mobileAds");
  // ShowAd was called twice but only one call reached the ads library, since the first came before
  // an ad was held.
  EXPECT_EQ(std::count(names.begin(), names.end(), "ShowNativeOverlayAd"), 1);
  EXPECT_EQ(names.back(), "DestroyNativeOverlayAd");
}

}  // namespace
