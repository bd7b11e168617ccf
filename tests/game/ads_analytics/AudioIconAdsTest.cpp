// Audio icon ads: placement conditions, the show and close path, the remote values, and the
// icon placement's geometry.
#include "AdsTestSupport.h"

#include "engine/sdk/AudioIconAds.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/ads_analytics/AudioAdsPlacementCondition.h"
#include "game/ads_analytics/IconAdsPacement.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::sdk::AudioAdPlacementType;
using engine::sdk::IconPosition;
using Json = nlohmann::ordered_json;

// A condition with a fixed answer.
class FixedCondition : public engine::Script, public IAudioAdsPlacementCondition {
  QUIMBEL_COMPONENT(FixedCondition, engine::Script)
 public:
  // All instances report the same type, so two of them on one object count as duplicates.
  AudioAdPlacementType AdsType() override { return AudioAdPlacementType::AudioIcon; }
  bool IsSuitable() override { return suitable; }
  bool suitable = true;
};

// Builds the manager together with its conditions and hands out anchor rectangles. The conditions
// have to be on the object before it becomes active, so tests choose them through MakeManager and
// do not add them afterwards.
class AudioIconAds : public adstest::AdsFixture {
 protected:
  // The manager on an object that already carries these conditions; the SDK started.
  AudioAdsManager* MakeManager(const std::vector<bool>& fixed, bool withPrefsCondition) {
    GameObject* go = GameObject::Create("Audio");
    // The object stays inactive while it is assembled, so the manager goes active with all its
    // conditions already in place.
    go->SetActive(false);
    for (bool s : fixed) go->AddComponent<FixedCondition>()->suitable = s;
    if (withPrefsCondition) go->AddComponent<AudioAdsPlacementCondition>();
    auto* m = go->AddComponent<AudioAdsManager>();
    go->SetActive(true);
    // Start-up gets two frames to finish before a test asks for an ad.
    h.Frames(2);
    return m;
  }
  RectTransform* Rect() { return GameObject::Create<RectTransform>("Slot")->transform().AsRectTransform(); }
};

TEST_F(AudioIconAds, FirstConditionOfATypeDecidesTheSecondIsLoggedAndIgnored) {
  // The order matters: the refusing condition comes first. If the second one replaced it, the icon
  // would show and the checks below would fail.
  AudioAdsManager* m = MakeManager({false, true}, false);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Double Condition ads type: AudioIcon"));
  int closed = 0;
  m->ShowIconAds(*Rect(), [&] { ++closed; });
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "IconAds is not suitable!"));
  EXPECT_FALSE(m->IsIconAdsPlaying());
}

TEST_F(AudioIconAds, LevelAndSwitchGateTheIconAndCloseRunsTheActionOnce) {
  AudioAdsManager* m = MakeManager({}, true);
  struct Case {
    bool active;
    int minLevel;
    int level;
    bool shows;
  };
  // The minimum level is inclusive: with a minimum of 3, level 2 is refused and level 3 shows. The
  // switch wins over the level, so level 5 with a minimum of 0 is still refused when it is off.
  const Case cases[] = {{true, 0, 0, true}, {true, 3, 2, false}, {true, 3, 3, true}, {false, 0, 5, false}};
  for (const Case& c : cases) {
    AudioAdsPlacementCondition::SetAUDIO_ADS_ACTIVE(c.active);
    AudioAdsPlacementCondition::SetAUDIO_ADS_MIN_LV_SHOW(c.minLevel);
    AdsManager::SetLEVEL(c.level);
    // Contains searches the whole log, so a refusal or close message left by the previous case
    // would spoil the checks below.
    h.log().Clear();
    int closed = 0;
    m->ShowIconAds(*Rect(), [&] { ++closed; });
    EXPECT_EQ(m->IsIconAdsPlaying(), c.shows) << c.minLevel << " " << c.level;
    EXPECT_EQ(h.log().Contains(engine::LogLevel::Info, "IconAds is not suitable!"), !c.shows);
    // Hiding is called even when nothing was shown. In that case it must neither run the close
    // action nor log a close.
    m->HideIconAds();
    h.Frames(2);
    EXPECT_FALSE(m->IsIconAdsPlaying());
    EXPECT_EQ(closed, c.shows ? 1 : 0);
    EXPECT_EQ(h.log().Contains(engine::LogLevel::Info, "AudioAdsManager_OnClose"), c.shows);
    m->ShowIconAds();  // no anchor: nothing, and the cleared action stays cleared
    EXPECT_EQ(closed, c.shows ? 1 : 0);
  }
}

TEST_F(AudioIconAds, RemoteValuesStopAtAMissingKey) {
  AudioAdsManager* m = MakeManager({}, false);
  GameObject* go = GameObject::Create("Condition");
  auto* condition = go->AddComponent<AudioAdsPlacementCondition>();
  condition->_remoteActiveKey = "AUDIO_ACTIVE";
  condition->_remoteLevelKey = "AUDIO_LEVEL";
  // The interval is 20 until a fetched configuration replaces it.
  EXPECT_EQ(m->AUDIO_ADS_INTERVAL, 20);
  Activate({{"AUDIO_ADS_INTERVAL", 45}, {"AUDIO_ACTIVE", false}, {"AUDIO_LEVEL", 3}});
  m->OnFetchComplete();
  condition->OnFetchComplete();
  EXPECT_EQ(m->AUDIO_ADS_INTERVAL, 45);
  EXPECT_FALSE(AudioAdsPlacementCondition::AUDIO_ADS_ACTIVE());
  EXPECT_EQ(AudioAdsPlacementCondition::AUDIO_ADS_MIN_LV_SHOW(), 3);
  // This configuration lacks both the interval and the active key, and holds only a new level.
  Activate({{"AUDIO_LEVEL", 5}});
  EXPECT_THROW(m->OnFetchComplete(), std::out_of_range);
  EXPECT_THROW(condition->OnFetchComplete(), std::out_of_range);
  // The manager throws before it assigns anything, so the 45 from the first configuration stays.
  // The condition reads its level first, so it ends up half updated: the new level 5 with the old
  // switch value.
  EXPECT_EQ(m->AUDIO_ADS_INTERVAL, 45);
  EXPECT_EQ(AudioAdsPlacementCondition::AUDIO_ADS_MIN_LV_SHOW(), 5);  // read before the missing key
  EXPECT_FALSE(AudioAdsPlacementCondition::AUDIO_ADS_ACTIVE());
  // A null anchor is reported as a warning and does not throw.
  m->SetIconAnchor(nullptr);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "IconAnchor is null!"));
}

TEST_F(AudioIconAds, PlacementGeometryFromItsRectangle) {
  struct Case {
    engine::Vector2 anchorMin, anchorMax;
    float width;
    IconPosition position;
    int size;
  };
  // A corner or edge is recognised only when both anchors meet in one point, with y = 1 at the top
  // and x = 0 at the left. A gap of 0.000005 still counts as one point, while 0.001 falls back to
  // Centered. Widths 50 and 200 come out as 70 and 120, the ends of the allowed range, and 99.9
  // loses its fraction to become 99.
  const Case cases[] = {
      {{0, 1}, {0, 1}, 200, IconPosition::TopLeft, 120},
      {{0.5f, 0}, {0.5f, 0}, 50, IconPosition::BottomCenter, 70},
      {{1, 0.5f}, {1, 0.5f}, 99.9f, IconPosition::CenterRight, 99},
      {{0, 0}, {1, 1}, 100, IconPosition::Centered, 100},          // stretched
      {{1, 1}, {1, 1.000005f}, 100, IconPosition::TopRight, 100},  // within the tolerance
      {{1, 1}, {1, 0.999f}, 100, IconPosition::Centered, 100},
  };
  engine::Screen::SetDpi(100);
  GameObject* parent = GameObject::Create<RectTransform>("Parent");
  parent->transform().AsRectTransform()->SetSizeDelta({1000, 2000});
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create<RectTransform>("IconSlot", parent);
    auto* rect = go->transform().AsRectTransform();
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    // The width is set after the anchors because this call works from the anchors in force. The
    // position follows last, so nothing moves the rectangle before its offsets are read.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, c.width);
    rect->SetPosition({250, -199, 0});
    auto* p = go->AddComponent<IconAdsPacement>();
    EXPECT_EQ(p->Position(), c.position) << c.width;
    EXPECT_EQ(p->Size(), c.size) << c.width;
    // At 100 dpi the position 250 gives 2.5, cut to 2, and -199 gives -1.99, cut to -1.
    EXPECT_EQ(p->XOffset(), 2);
    EXPECT_EQ(p->YOffset(), -1);  // truncated toward zero
    EXPECT_EQ(p->PlacementID(), "IconSlot");
  }
  GameObject* go = GameObject::Create<RectTransform>("Offset", parent);
  auto* rect = go->transform().AsRectTransform();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({30, -40});
  const engine::Vector2 offset = IconAdsPacement::GetOffsetFromAnchor(*rect);
  // The parent's size times the anchor's distance from one half is added to the anchored position:
  // x is 30 - 500 = -470 and y is -40 + 1000 = 960.
  EXPECT_FLOAT_EQ(offset.x, 30 + 1000 * (0 - 0.5f));
  EXPECT_FLOAT_EQ(offset.y, -40 + 2000 * (1 - 0.5f));
  auto* loose = GameObject::Create<RectTransform>("Loose")->transform().AsRectTransform();
  // Without a parent there is no size to measure against, so the call throws.
  EXPECT_THROW(IconAdsPacement::GetOffsetFromAnchor(*loose), std::invalid_argument);
}

}  // namespace
