// Jelly levels played on the real scene by input, from home to the finished screen and back: the
// kitchen, the live stream eaten bite by bite with comments, viewers and the gift, the finished
// screen claimed with the bonus video and then taken plain, the level-up dialog, and the coins
// and experience kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "../game/cooking_live/JellyPlayer.h"
#include "../support/BannerClearance.h"
#include "GameRun.h"
#include "ModePlayer.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/CommentCtrl.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/cooking_live/PlayerChatCtrl.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/cooking_live/VirtualViewerCtrl.h"
#include "game/core/DataCache.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/SpecialLevelPopup.h"
#include "engine/io/Preferences.h"
#include "game/core/JsonDataService.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UnlockButton.h"
#include "engine/media/Texture2D.h"

namespace {

using engine::testing::UiDriver;

class JellyLiveStream : public e2e::GameRun {
 protected:
  static MakeJellyPanel* Kitchen() { return Ui()->MakeJelly(); }
  static GamePlayLivePanel* Live() { return Ui()->GamePlayLive(); }
  static FinishedPanel* Finished() { return Ui()->FinishedPanel(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static UnlockButton* SideMode() {
    return UiDriver::Find("Canvas/HomePanel/Modes/SpmkBtn")->GetComponent<UnlockButton>();
  }
  // The side mode's frame shows its grey picture.
  static bool SideFrameGrey() {
    auto* frame = UiDriver::Find("Canvas/HomePanel/Modes/SideFrame")->GetComponent<engine::Image>();
    const auto& t = frame->sprite()->texture();
    const engine::Color32 px = t->GetPixel32(t->width() / 2, t->height() / 2);
    return px.r == px.g && px.g == px.b;
  }

  void ToHome() {
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
    testsupport::ExpectClearOfBanner("home");
  }
  // Home's start button, then the kitchen: the pre-cooking screen's make button when it has one.
  void OpenKitchen() {
    ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/StartBtn"));
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->PreCooking()); }, 4.0f));
    harness.Seconds(1.5f);
    if (Shown(Ui()->Get<SpecialLevelPopup>())) {  // a special level is offered: a jelly instead
      ASSERT_TRUE(ui.Click("Canvas/SpecialLevelPopup/Popup/SkipBtn"));
      harness.Seconds(0.8f);
    }
    engine::Button* make = Ui()->PreCooking()->_makeJellyBtn.Get();
    ASSERT_NE(make, nullptr);
    ASSERT_TRUE(FramesUntil([make] { return make->interactable() && make->gameObject().activeInHierarchy(); }, 8.0f));
    testsupport::ExpectClearOfBanner("the pre-cooking screen");
    ASSERT_TRUE(ui.Click(&make->gameObject()));
    ASSERT_TRUE(FramesUntil([] { return Shown(Kitchen()); }, 4.0f));
    harness.Seconds(0.6f);
  }
  // A gift on screen is claimed (its video watched) so that the dish is reachable again.
  void ClaimGiftIfShown() { giftSeen |= modes.ClaimGiftIfShown(); }
  // Every copy on the table eaten: pressed, its spoon brought to the mouth and held there.
  void EatEverything() {
    auto* machine = Live()->GetComponentInChildren<StateMachine>();
    ASSERT_NE(machine, nullptr);
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    for (const auto& copy : Live()->MukbangItems()) {
      ClaimGiftIfShown();
      ItemMukbang* item = copy.Get();
      engine::Vector2 from = UiDriver::ScreenCenterOf(item->Icon()->gameObject());
      engine::Vector2 to{mouth.x, mouth.y - item->Offset().y};
      ui.Press(from);
      for (int i = 1; i <= 10; ++i) ui.MoveTo(from + (to - from) * (i / 10.0f));
      int lastBites = 0;
      for (float t = 0; t < 20 && !item->IsDone(); t += 1.0f / 60.0f) {
        ui.MoveTo(to + engine::Vector2(t > 0 && static_cast<int>(t * 60) % 2 ? 1.0f : 0.0f, 0));
        giftSeen |= Shown(Ui()->GiftPopup());
        if (item->CurStep() != lastBites) {
          EXPECT_EQ(item->CurStep(), lastBites + 1);  // one bite at a time
          lastBites = item->CurStep();
          frames.push_back(item->Icon()->gameObject().activeSelf() ? item->Icon()->sprite()->name() : "");
        }
      }
      ui.Release(to);
      ASSERT_TRUE(item->IsDone());
    }
  }
  static std::string Requested(DecorType type) {
    for (const DecorItemSO* item : DataCache::RequestInfo().Items)
      if (item && item->ItemType == type) return item->name();
    ADD_FAILURE() << "the request names no " << engine::EnumToName(type);
    return {};
  }
  // One level from home to the finished screen, the dish made as the viewer asked or with
  // another topping; the live stream's checks on the way.
  void PlayToFinished(bool meetRequest) {
    OpenKitchen();
    const std::string topping = Requested(DecorType::Topping1);
    const int reward = DataCache::RequestInfo().Reward;
    ASSERT_GT(reward, 0);
    player.MakeJelly(Requested(DecorType::Mold), Requested(DecorType::Jellywater),
                     meetRequest ? topping : (topping == "cherry" ? "kiwi" : "cherry"), "blink0");
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->Completed()); }, 4.0f));
    const int coinsMade = UserData::Instance().GetCoin();
    ASSERT_TRUE(FramesUntil([] { return Shown(Live()); }, 6.0f));
    EXPECT_EQ(UserData::Instance().GetCoin(), coinsMade + (meetRequest ? reward : 0));  // paid at once
    EXPECT_EQ(Shown(Live()->_viewerRequestNotify.Get()) ||
                  FramesUntil([] { return Shown(Live()->_viewerRequestNotify.Get()); }, 1.0f),
              meetRequest);  // the card pops up only for a met request
    harness.Seconds(0.8f);
    EXPECT_EQ(Live()->MukbangItems().size(), 2u);
    testsupport::ExpectClearOfBanner("the live stream");
    SayInChat(meetRequest ? "so yummy!" : "looks sweet");
    auto* viewers = Live()->GetComponentInChildren<VirtualViewerCtrl>();
    const int startViewers = viewers->CurrentViewer();
    EatEverything();
    EXPECT_NE(viewers->CurrentViewer(), startViewers);  // the count drifted meanwhile
    EXPECT_GE(Live()->_virtualCommentCtrl->Showing().size(), 3u);
    ASSERT_TRUE(FramesUntil([] { return Shown(Finished()); }, 4.0f));
    harness.Seconds(1.0f);  // the bottom bar follows the background's fade
    testsupport::ExpectClearOfBanner(Shown(Ui()->LevelUpPanel()) ? "the level-up dialog" : "the finished screen");
  }

  // Taps the chat box, types a line and submits it: the line joins the comment column in the
  // player's own bubble and the box is cleared.
  void SayInChat(const std::string& line) {
    auto* chat = Live()->GetComponentInChildren<PlayerChatCtrl>();
    ASSERT_NE(chat, nullptr);
    engine::InputField* input = chat->m_InputField.Get();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(ui.Click(&input->gameObject()));
    ASSERT_TRUE(input->isFocused());
    input->TypeText(line);
    input->Submit();
    EXPECT_EQ(input->text(), "");
    const auto shownRow = [&]() -> CommentCtrl* {
      for (const auto& row : Live()->_virtualCommentCtrl->Showing())
        if (row && row->_commentTxt->text() == line) return row.Get();
      return nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return shownRow() != nullptr; }, 3.0f));
    EXPECT_EQ(shownRow()->_cmtFrame->sprite(), chat->m_ChatFrame);
    EXPECT_NE(chat->m_ChatFrame, nullptr);
  }

  kitchen::JellyPlayer player{harness, ui};
  e2e::ModePlayer modes{harness, ui, 1};
  bool giftSeen = false;
  std::vector<std::string> frames;
};

TEST_F(JellyLiveStream, TwoLevelsFromHomeToHomeKeepTheirCoinsAndExperienceAcrossARestart) {
  engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
  StartGame();
  ToHome();
  const int coins0 = UserData::Instance().GetCoin();
  const int exp0 = UserData::Instance().GetExp();
  const int level0 = LevelUtils::GetUserLevel();

  // First level: as the viewer asked, then the bonus video.
  engine::sdk::CallLog::Clear();
  PlayToFinished(true);
  // Each copy walks the dish's frames, one a bite, and is gone at the last.
  std::vector<std::string> walk;
  const int n = static_cast<int>(DataCache::LiveItem().first->Steps.size());
  ASSERT_GE(n, 2);
  const std::string dish = DataCache::LiveItem().first->name();
  for (int copy = 0; copy < 2; ++copy) {
    for (int j = 2; j <= n; ++j) walk.push_back(dish + "_" + std::to_string(j));
    walk.push_back("");
  }
  EXPECT_EQ(frames, walk);
  EXPECT_TRUE(giftSeen);
  EXPECT_EQ(UserData::Instance().GetExp(), exp0 + 50);
  EXPECT_EQ(Finished()->_coinTxt->text(), "100");
  bool interAsked = false;
  for (const auto& call : engine::sdk::CallLog::Of("mediation"))
    interAsked |= call.args.value("placement", "") == GamePlayLivePanel::kInterPlacement;
  EXPECT_TRUE(interAsked || harness.log().Contains(engine::LogLevel::Info, "Call show inter !"));
  const int coinsBefore = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&Finished()->_claimBtn->gameObject()));
  ASSERT_TRUE(FramesUntil([&] { return UserData::Instance().GetCoin() != coinsBefore; }, 4.0f));
  const int bonus = UserData::Instance().GetCoin() - coinsBefore;
  EXPECT_TRUE(bonus == 200 || bonus == 300 || bonus == 500) << bonus;  // 100 times the bar's multiplier
  ToHome();
  EXPECT_FALSE(Shown(Finished()));

  // Second level: no thanks; its experience raises the level, so the level-up dialog opens first,
  // and the supermarket, open from that level, is unlocked at once, its button in colour.
  ASSERT_EQ(level0, 1);  // the supermarket opens at level 2
  EXPECT_TRUE(SideMode()->IsLock());
  EXPECT_TRUE(SideFrameGrey());
  frames.clear();
  PlayToFinished(false);
  const int level1 = LevelUtils::GetUserLevel();
  EXPECT_GT(level1, level0);
  EXPECT_TRUE(Shown(Ui()->LevelUpPanel()));
  EXPECT_FALSE(SideMode()->IsLock());
  EXPECT_FALSE(SideFrameGrey());
  EXPECT_EQ(Ui()->LevelUpPanel()->_levelTxt->text(), "Level " + std::to_string(level1));
  ASSERT_TRUE(ui.Click("Canvas/LevelUpPanel/Popup/HideBtn"));
  harness.Seconds(0.8f);
  testsupport::ExpectClearOfBanner("the finished screen");
  const int coinsBeforePlain = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&Finished()->_noThankBtn->gameObject()));
  harness.Frame();
  EXPECT_EQ(UserData::Instance().GetCoin(), coinsBeforePlain + 100);
  ToHome();
  EXPECT_FALSE(SideFrameGrey());

  const int coins = UserData::Instance().GetCoin();
  const int exp = UserData::Instance().GetExp();
  EXPECT_GE(coins, coins0 + bonus + 100 - 120);  // at most a mold bought; the request and gifts add theirs
  EXPECT_EQ(exp, exp0 + 100);
  RestartGame();
  ToHome();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetExp(), exp);
}

// The first day's missions (two jelly streams, a supermarket purchase, an outfit change) at the
// mission level: the two others skipped by video from the dialog, the jelly levels played by
// input complete the first with its notice, and the day's reward is claimed and kept.
TEST_F(JellyLiveStream, TheDaysMissionsCompleteFromJellyLevelsAndTheirRewardIsKept) {
  engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
  engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);  // past the first run's tutorial
  StartGame();
  ToHome();
  UserData::Instance().SetExp(100);  // level 2, the daily-mission level
  // The dialogs that come up on the way (daily login, the supermarket's unlock, level-up) are
  // closed by their X.
  auto* notices = Ui()->Get<MissionNotifyCtrl>();
  bool noticeSeen = false;
  const auto closeDialogs = [&] {
    for (float t = 0; t < 3.0f; t += 0.1f) {
      for (const auto& view : notices->_notifyList) noticeSeen |= view && view->gameObject().activeInHierarchy();
      Popup* open = Popup::GetLastActivePopup();
      engine::Button* hide = open ? open->HideBtn() : nullptr;
      if (hide && hide->gameObject().activeInHierarchy() && hide->IsInteractable()) {
        EXPECT_TRUE(ui.Click(&hide->gameObject())) << open->gameObject().path();
        harness.Seconds(0.8f);
      }
      harness.Seconds(0.1f);
    }
  };
  closeDialogs();
  auto* popup = Ui()->Get<DailyMissionPopup>();
  ASSERT_NE(popup, nullptr);
  const auto rows = [] { return UiDriver::Find("Canvas/DailyMissionPopup/Popup/Rows")->Children(); };
  ASSERT_TRUE(ui.Click("Canvas/HomePanel/Buttons/DailyMissionBtn"));
  harness.Seconds(1.0f);
  ASSERT_TRUE(Shown(popup));
  ASSERT_EQ(rows().size(), 3u);
  for (int i : {1, 2}) {
    ASSERT_TRUE(ui.Click(rows()[i]->FindChild("SkipBtn")));
    harness.Seconds(1.0f);
    EXPECT_TRUE(rows()[i]->FindChild("Completed")->activeSelf());
  }
  ASSERT_TRUE(ui.Click("Canvas/DailyMissionPopup/Popup/HideBtn"));
  harness.Seconds(1.0f);

  for (int level = 0; level < 2; ++level) {
    PlayToFinished(level == 0);
    closeDialogs();
    ASSERT_TRUE(ui.Click(&Finished()->_noThankBtn->gameObject()));
    ToHome();
    closeDialogs();
  }
  const AssignedMission& jelly = DailyMissionManager::Instance()->CurrentMission()->Missions[0];
  EXPECT_EQ(jelly.Progress, 2);
  EXPECT_TRUE(noticeSeen);  // home is a calm moment: the queued notice slid in

  ASSERT_TRUE(ui.Click("Canvas/HomePanel/Buttons/DailyMissionBtn"));
  harness.Seconds(1.0f);
  auto* claim = UiDriver::Find("Canvas/DailyMissionPopup/Popup/ClaimBtn")->GetComponent<engine::Button>();
  ASSERT_TRUE(claim->IsInteractable());
  const int coins = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&claim->gameObject()));
  harness.Seconds(2.0f);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 200);

  RestartGame();
  ToHome();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 200);
  EXPECT_TRUE(DailyMissionManager::Instance()->IsClaimedReward());
  harness.Seconds(1.5f);
  EXPECT_EQ(DailyMissionManager::Instance()->CurrentMission()->Missions[0].Progress, 2);
}

}  // namespace
