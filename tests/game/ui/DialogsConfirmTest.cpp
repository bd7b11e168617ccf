// The mode announcement: one answer per opening whichever way it closes. The confirmation and
// money dialogs: when each way out answers, the medium-rectangle ad asked
// for on opening and hidden after the close, and the layout beside the ad; the paged dialog's
// title switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/ads_analytics/AudioAdsPlacementCondition.h"
#include "game/ads_analytics/IAds.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/PopupPageCtrl.h"
#include "game/ui/SpecialPopup.h"
#include "game/ui/TitleSwitcher.h"

namespace {

using engine::GameObject;
using Strings = std::vector<std::string>;

// Mediation with a scripted medium rectangle; every call lands in the given event list.
class ScriptedAds : public engine::Script, public IAds {
  QUIMBEL_COMPONENT(ScriptedAds, engine::Script)
 public:
  void InitMediation(std::function<void()>) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  // Answers within the call, with no waiting for a video. The caller hears the result first, and
  // the ads manager is told of a reward only when one is granted.
  void ShowVideo(const std::string& placement, const engine::BoundEvent*, std::function<void(bool)> cb) override {
    events->push_back("video " + placement);
    cb(grantReward);
    if (grantReward) AdsManager::Instance()->OnRewarded();
  }
  // Interstitials are turned down at once and leave no trace in the event list.
  void ShowInter(const std::string&, std::function<void(bool)> cb) override { cb(false); }
  // The request is recorded even when the rectangle is set not to appear, so a test can tell "not
  // asked" from "asked without success".
  bool ShowMrec() override {
    events->push_back("show-mrec");
    return mrecShown;
  }
  void HideMrec() override { events->push_back("hide-mrec"); }
  // Belongs to the fixture and has to be set before the first video or rectangle call, since these
  // write through it unchecked.
  Strings* events = nullptr;
  bool mrecShown = true;
  bool grantReward = false;
};

// Runs each dialog against the scripted ads and writes ad calls and answers into one list. The
// order of that list is the main thing checked: it shows whether an answer came at the tap or
// after the exit, and on which side of the ad's hiding.
class ConfirmTest : public dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    AdsManager::Instance();
    harness.Frame();  // the facade picks its mediation when it starts
    ads = GameObject::Create("Mediation")->AddComponent<ScriptedAds>();
    ads->events = &events;
    // Installed after the frame above, or the facade's own choice would take its place.
    AdsManager::SetAdsMediation(ads);
  }
  // The mediation is set through a static call, so it is cleared here and does not carry over into
  // the next test.
  void TearDown() override { AdsManager::SetAdsMediation(nullptr); }

  // The handler captures the fixture and writes to its list, so a dialog may keep it until its
  // exit has ended.
  std::function<void(bool)> Record() {
    return [this](bool yes) { events.push_back(yes ? "yes" : "no"); };
  }
  // The layout moves the child named Popup, not the dialog's root, so its local position is what
  // tells the two layouts apart.
  static engine::Vector3 PartPosition(Popup* p) {
    return p->gameObject().FindChild("Popup")->transform().localPosition();
  }
  // Taps the dialog's button at a path under it, or the dimmed area for "Overlay".
  void TapOn(Popup* p, const std::string& what) {
    if (what == "Overlay") {
      // A point close to the screen's corner, outside the dialog's panel.
      ui.Tap({40, 40});
    } else {
      ui.Click(p->path() + "/" + what);
    }
  }

  Strings events;
  ScriptedAds* ads = nullptr;
};

// A yes is held back until the exit has ended, so the list at the tap holds only the ad request. A
// no is given at the tap. In both cases the ad is hidden last.
TEST_F(ConfirmTest, AskPopupYesAnswersAfterTheExitAndEveryOtherWayAnswersNoAtTheTap) {
  auto* ask = LoadDialog<AskPopup>("AskPopup");
  struct Case {
    const char* tap;
    Strings atTap;  // after the opening's show-mrec
    Strings atEnd;
  } cases[] = {{"Popup/OkBtn", {}, {"yes", "hide-mrec"}},
               {"Popup/HideBtn", {"no"}, {"no", "hide-mrec"}},
               {"Overlay", {"no"}, {"no", "hide-mrec"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    events.clear();
    ask->ShowPopup("Leave the supermarket?", Record());
    harness.Seconds(0.5f);
    TapOn(ask, c.tap);
    Strings atTap = c.atTap;
    atTap.insert(atTap.begin(), "show-mrec");
    EXPECT_EQ(events, atTap);
    // A second answer in the final list would mean that this tap got through.
    TapOn(ask, c.tap);  // the buttons are locked during the exit
    harness.Seconds(0.5f);
    Strings atEnd = c.atEnd;
    atEnd.insert(atEnd.begin(), "show-mrec");
    EXPECT_EQ(events, atEnd);
    EXPECT_FALSE(ask->gameObject().activeSelf());
  }
}

TEST_F(ConfirmTest, AskPopupKeepsTheLastQuestionWhenGivenNoText) {
  auto* ask = LoadDialog<AskPopup>("AskPopup");
  ask->ShowPopup("Leave the part-time job?", nullptr);
  harness.Seconds(0.5f);
  ask->HidePopup(nullptr);
  harness.Seconds(0.5f);
  // An absent text is not an empty one: the title keeps what the earlier opening wrote, even
  // though that opening had no handler.
  ask->ShowPopup(std::nullopt, Record());
  EXPECT_EQ(ask->_title->text(), "Leave the part-time job?");
}

TEST_F(ConfirmTest, LayoutMovesBesideTheAdOnlyWhenItIsShownAndNotWhileAnAudioIconAdPlays) {
  auto* ask = LoadDialog<AskPopup>("AskPopup");
  // Read before the first opening, while the dialog still has its normal layout.
  const float normalY = PartPosition(ask).y;
  const float besideY = ask->_contentByMrecs.at(0)->_mrec_Pos.y;
  ASSERT_LT(besideY, normalY - 100);  // below the ad at the top of the screen

  // An audio icon ad on screen.
  GameObject* audio = GameObject::Create("AudioAds");
  // Both components are attached before the object goes active, so they start together.
  audio->SetActive(false);
  audio->AddComponent<AudioAdsPlacementCondition>();
  auto* audioAds = audio->AddComponent<AudioAdsManager>();
  audio->SetActive(true);
  harness.Frames(2);
  AudioAdsPlacementCondition::SetAUDIO_ADS_ACTIVE(true);
  AudioAdsPlacementCondition::SetAUDIO_ADS_MIN_LV_SHOW(0);

  // The ad is asked for unless an icon ad is playing, and the dialog moves only if the request
  // succeeds. In the third case the rectangle would be available, yet it is neither requested nor
  // made room for.
  struct Case {
    bool mrecShown;
    bool iconAd;
    bool asked;
    bool beside;
  } cases[] = {{true, false, true, true}, {false, false, true, false}, {true, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mrecShown << c.iconAd);
    events.clear();
    ads->mrecShown = c.mrecShown;
    if (c.iconAd) audioAds->ShowIconAds(*canvas->transform().AsRectTransform(), nullptr);
    ASSERT_EQ(audioAds->IsIconAdsPlaying(), c.iconAd);
    ask->ShowPopup(std::nullopt, nullptr);
    harness.Seconds(0.5f);
    EXPECT_NEAR(PartPosition(ask).y, c.beside ? besideY : normalY, 1e-3);
    ask->HidePopup(nullptr);
    harness.Seconds(0.5f);
    // Closing hides the ad even when this opening never asked for one.
    EXPECT_EQ(events, c.asked ? (Strings{"show-mrec", "hide-mrec"}) : (Strings{"hide-mrec"}));
    // The icon ad must be gone before the next case, and so before its opening decides whether to
    // ask.
    audioAds->HideIconAds();
    harness.Frames(2);
  }
}

// Here a yes comes at the tap, where the plain question waits for its exit. A tap on the dimmed
// area closes the dialog without any answer.
TEST_F(ConfirmTest, AskRemoveItemConfirmAnswersAtTheTapTheCloseButtonSaysNoTheOverlayNothing) {
  auto* ask = LoadDialog<AskRemoveItemPopup>("AskRemoveItemPopup");
  struct Case {
    const char* tap;
    Strings atTap;
  } cases[] = {
      {"Popup/ConfirmBtn", {"show-mrec", "yes"}}, {"Popup/HideBtn", {"show-mrec", "no"}}, {"Overlay", {"show-mrec"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    events.clear();
    ask->Show({}, Record());
    harness.Seconds(0.5f);
    TapOn(ask, c.tap);
    EXPECT_EQ(events, c.atTap);
    harness.Seconds(0.5f);
    Strings atEnd = c.atTap;
    atEnd.push_back("hide-mrec");
    EXPECT_EQ(events, atEnd);
    EXPECT_FALSE(ask->gameObject().activeSelf());
  }
}

TEST_F(ConfirmTest, AskRemoveItemFillsOnlyTheSlotsThereAre) {
  auto* ask = LoadDialog<AskRemoveItemPopup>("AskRemoveItemPopup");
  const std::size_t slots = ask->_icons.size();
  ASSERT_GE(slots, 2u);
  // One product more than there are slots. The vector gets its full size here and does not grow
  // later, so the pointers collected below stay valid.
  std::vector<SupermarketItemSO> products(slots + 1);
  std::vector<SupermarketItemSO*> all;
  for (auto& p : products) all.push_back(&p);
  // The overfull list comes first, so that the single product afterwards also proves that icons
  // left from the earlier opening are switched off.
  for (std::size_t count : {slots + 1, std::size_t{1}}) {
    SCOPED_TRACE(count);
    ask->Show(std::vector<SupermarketItemSO*>(all.begin(), all.begin() + count), nullptr);
    for (std::size_t i = 0; i < slots; ++i) EXPECT_EQ(ask->_icons[i]->IsActive(), i < count) << i;
    ask->HidePopup(nullptr);
    harness.Seconds(0.5f);
  }
}

TEST_F(ConfirmTest, NotEnoughMoneyReplaysTheRabbitAndAsksForTheAdOnlyOnARealOpening) {
  auto* money = LoadDialog<NotEnoughMoneyPopup>("NotEnoughMoneyPopup");
  // Looks the track up anew at each use, because a replay may put another entry in its place.
  auto track = [&] { return money->_bunny->animationState()->GetCurrent(0); };
  money->ShowPopup(nullptr);
  ASSERT_NE(track(), nullptr);
  EXPECT_EQ(track()->animation().name, "animation");
  EXPECT_FALSE(track()->loop);
  harness.Seconds(0.5f);
  const float played = track()->TrackTime();
  EXPECT_GT(played, 0.3f);
  // Opening an open dialog must change nothing: the track time does not fall back and the list
  // still holds one request.
  money->ShowPopup(nullptr);  // already open: the rabbit goes on, no new request
  EXPECT_GE(track()->TrackTime(), played);
  EXPECT_EQ(events, (Strings{"show-mrec"}));
  money->HidePopup(nullptr);
  harness.Seconds(0.5f);
  money->ShowPopup(nullptr);
  // After a real close the animation begins again near zero, well before the 0.3 s it had reached
  // earlier.
  EXPECT_LT(track()->TrackTime(), 0.05f);
  EXPECT_EQ(events, (Strings{"show-mrec", "hide-mrec", "show-mrec"}));
}

TEST_F(ConfirmTest, SpecialPopupAnswersOnceWhicheverWayItClosesAndOnlyAcceptSaysYes) {
  auto* special = LoadDialog<SpecialPopup>("SpecialPopup");
  struct Case {
    const char* tap;  // empty: closed by code
    const char* answer;
  } cases[] = {
      {"Popup/AcceptSpmk", "yes"}, {"Popup/SkipSpmk", "no"}, {"Popup/HideBtn", "no"}, {"Overlay", "no"}, {"", "no"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.tap ? c.tap : "code");
    events.clear();
    // The type and the handler are prepared first and the dialog is opened by the next call. The
    // null given there does not replace the handler.
    special->ShowSpecialPopup(SpecialPopupType::UnlockSpermarket, Record());
    special->ShowPopup(nullptr);
    harness.Seconds(0.5f);
    if (*c.tap) {
      TapOn(special, c.tap);
      // A repeated tap during the exit must not add a second answer.
      TapOn(special, c.tap);
    } else {
      special->HidePopup(nullptr);
    }
    EXPECT_TRUE(events.empty());  // the answer comes at the end of the exit
    harness.Seconds(0.5f);
    EXPECT_FALSE(special->gameObject().activeSelf());
    // The list holds the answer and nothing else, so this dialog neither asks for the rectangle
    // nor hides it.
    EXPECT_EQ(events, Strings{c.answer});
  }
}

TEST_F(ConfirmTest, SpecialPopupShowsOnlyThePreparedTypeAndASpecialLevelNeedsTheRewardedVideo) {
  auto* special = LoadDialog<SpecialPopup>("SpecialPopup");
  auto shown = [&](const char* child) {
    return special->gameObject().FindChild("Popup")->FindChild(child)->activeSelf();
  };
  special->ShowSpecialPopup(SpecialPopupType::UnlockPartimeJob, Record());
  EXPECT_TRUE(shown("TitleJob") && shown("IconJob") && shown("AcceptJob") && shown("SkipJob"));
  EXPECT_FALSE(shown("TitleSpmk") || shown("IconSpmk") || shown("AcceptSpmk") || shown("SkipSpmk"));

  AdsManager::Instance()->SetHIEN_QC(true);
  // Only the type is changed, directly in the field. The job widgets and the handler stay as
  // prepared above, which is why the taps below go to AcceptJob.
  special->_typePopup = SpecialPopupType::SpecialLevel;  // its accept asks for a video first
  special->ShowPopup(nullptr);
  harness.Seconds(0.5f);
  ASSERT_TRUE(ui.Click(special->path() + "/Popup/AcceptJob"));
  harness.Seconds(0.5f);
  EXPECT_TRUE(special->gameObject().activeSelf());  // refused: open and unanswered
  EXPECT_EQ(events, (Strings{"video PlaySubGameplay"}));
  // The same tap now succeeds: the video is asked for again, and after the reward the dialog
  // closes with its single yes.
  ads->grantReward = true;
  ASSERT_TRUE(ui.Click(special->path() + "/Popup/AcceptJob"));
  harness.Seconds(0.5f);
  EXPECT_FALSE(special->gameObject().activeSelf());
  EXPECT_EQ(events, (Strings{"video PlaySubGameplay", "video PlaySubGameplay", "yes"}));
}

// Needs neither the canvas nor the ads of the fixture, so it builds a bare dialog with its own
// harness and registers the game's types first.
TEST(PopupPages, TheShownPageSwitchesTheTitleAndItsMainButton) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  GameObject* dialog = GameObject::Create("Dialog");
  // The owner has to be on the parent before the pages are added, since each page looks for it
  // there.
  dialog->AddComponent<Popup>();
  auto* switcher = GameObject::Create("Titles", dialog)->AddComponent<TitleSwitcher>();
  auto makePage = [&](const char* name) {
    GameObject* go = GameObject::Create(name, dialog);
    go->AddComponent<engine::CanvasGroup>();
    auto* page = go->AddComponent<PopupPageCtrl>();
    page->_TitleSwitcher = switcher;
    page->_MainBtn = GameObject::Create("MainBtn", go)->AddComponent<engine::Button>();
    return page;
  };
  PopupPageCtrl* eggs = makePage("Eggs");
  PopupPageCtrl* shop = makePage("Shop");  // no title of its own
  auto* eggsTitle =
      GameObject::Create<engine::RectTransform>("EggsTitle", &switcher->gameObject())->AddComponent<engine::Text>();
  switcher->_Titles.Add(eggs, eggsTitle);
  // Both references are already filled in although no frame has run.
  EXPECT_EQ(eggs->_Owner.Get(), dialog->GetComponent<Popup>());
  EXPECT_EQ(eggs->_CanvasGroup.Get(), eggs->GetComponent<engine::CanvasGroup>());

  eggs->ShowPage();
  EXPECT_TRUE(eggsTitle->gameObject().activeSelf());
  EXPECT_TRUE(eggs->_MainBtn->gameObject().activeSelf());
  eggs->HidePage();
  EXPECT_FALSE(eggs->_MainBtn->gameObject().activeSelf());
  EXPECT_TRUE(eggs->gameObject().activeSelf());  // the slider fades the page itself

  // A page without a title gives false, but the title shown before is still switched off, so no
  // wrong heading stays behind.
  EXPECT_FALSE(switcher->TryActiveTitle(shop));
  EXPECT_FALSE(eggsTitle->gameObject().activeSelf());
}

}  // namespace
