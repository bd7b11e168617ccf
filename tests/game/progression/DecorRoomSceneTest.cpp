// The decoration room on the real scene, played by taps from the home screen's button: pieces
// bought in price order, a variant changed in the picker, the character walking after the room
// is dragged and its taps, the locked door's toast, leaving with the analytics and the
// interstitial, the placements kept across a restart; a full room opening its door, travel
// between rooms, an edit of a door seen from the next room stored under its own room, and the
// home door; leaving while the character walks; an offer refused for want of coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "../../support/BannerClearance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/SpineUtils.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/DecorRoomProcessPopup.h"
#include "game/progression/SelectDecorItemPopup.h"
#include "game/progression/SmoothFollow.h"
#include "game/core/LevelUtils.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/UIManager.h"

namespace {

using Mode = DecorRoomModePanel::HUDRoomMode;

constexpr const char* kRoomBtn = "Canvas/HomePanel/Buttons/DecorRoomBtn";
constexpr const char* kDecorateBtn = "Canvas/DecorRoomModePanel/BottomBar/DecorateBtn";
constexpr const char* kEditBtn = "Canvas/DecorRoomModePanel/BottomBar/EditBtn";
constexpr const char* kConfirmBtn = "Canvas/DecorRoomModePanel/ConfirmEditBtn";
constexpr const char* kBackBtn = "Canvas/DecorRoomModePanel/TopBar/BackBtn";
constexpr const char* kBuyBtn = "Canvas/DecorRoomProcessPopup/Popup/BuyBtn";
constexpr const char* kPickerHide = "Canvas/SelectDecorItemPopup/Popup/HideBtn";

DecorRoomModePanel* Panel() { return UIManager::Instance()->Get<DecorRoomModePanel>(); }
DecorRoomMode::SelectDecorItemPopup* Picker() {
  return UIManager::Instance()->Get<DecorRoomMode::SelectDecorItemPopup>();
}
DecorRoomProcessPopup* Offer() { return UIManager::Instance()->Get<DecorRoomProcessPopup>(); }
RoomCtrl* Room() { return Panel()->CurrentRoom(); }
std::string InRoom(const std::string& location) {
  return "Canvas/DecorRoomModePanel/" + Room()->RoomId() + "/Content/" + location;
}
int Used(const std::string& room, const std::string& id) { return UserData::Instance().GetUsedFurniture(room, id); }
UIBlocker* Blocker() { return UIManager::Instance()->Get<UIBlocker>(); }
bool HomeShown() { return UIManager::Instance()->Home()->gameObject().activeInHierarchy(); }

// The parameters of the last analytics event of that name.
nlohmann::json LastEvent(const std::string& name) {
  nlohmann::json found;
  for (const auto& c : engine::sdk::CallLog::Of("analytics"))
    if (c.call == "LogEvent" && c.args["name"] == name) {
      found = nlohmann::json::object();
      for (const auto& p : c.args["parameters"]) found[p["name"].get<std::string>()] = p["value"];
    }
  return found;
}
int EventCount(const std::string& name) {
  int n = 0;
  for (const auto& c : engine::sdk::CallLog::Of("analytics"))
    if (c.call == "LogEvent" && c.args["name"] == name) ++n;
  return n;
}

class DecorRoomScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A returning player at the room's level, past the first announcements.
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    Start();
    UserData::Instance().SetExp(LevelUtils::GetRangeExp(LevelUtils::UserType, 5)->first);
    Restart();
  }
  void Start() {
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);  // past the first run's tutorial
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);  // loading, then home
  }
  void Restart() {
    harness.Restart();
    Start();
  }
  // Settled in the room: the entry walk done and the HUD back.
  bool Settled() {
    return Panel()->gameObject().activeInHierarchy() && Room() && Panel()->CurrentMode() == Mode::HUD &&
           !Blocker()->GetComponent<engine::Image>()->raycastTarget() && Panel()->Character()->CurState() == "idle";
  }
  void WaitSettled(const std::string& room) {
    ASSERT_TRUE(harness.FramesUntil([&] { return Settled() && Room()->RoomId() == room; }, 10.0f)) << room;
    harness.Seconds(1.0f);
  }
  void Enter() {
    ASSERT_TRUE(ui.Click(kRoomBtn));
    WaitSettled("living-room");
    testsupport::ExpectClearOfBanner("the decoration room");
  }
  // Decorate, then buy what is offered; true when the picker opened on the piece.
  bool BuyNext() {
    if (!ui.Click(kDecorateBtn)) return false;
    harness.Seconds(1.0f);
    if (!ui.Click(kBuyBtn)) return false;
    if (!harness.FramesUntil([] { return Picker()->gameObject().activeSelf(); }, 5.0f)) return false;
    harness.Seconds(1.0f);
    testsupport::ExpectClearOfBanner("the decoration room's picker");
    return true;
  }
  void ClosePickerAndConfirm() {
    ASSERT_TRUE(ui.Click(kPickerHide));
    harness.Seconds(1.0f);
    testsupport::ExpectClearOfBanner("the decoration room's confirmation");
    ASSERT_TRUE(ui.Click(kConfirmBtn));
    harness.Seconds(1.5f);
    ASSERT_EQ(Panel()->CurrentMode(), Mode::HUD);
  }
  // Drags the room's view sideways by dx from the middle of the screen.
  void DragRoom(float dx) {
    ui.Drag({540, 960}, {540 + dx, 960}, 20);
    harness.Seconds(0.2f);
  }
  std::string ShownSprite(const std::string& location) {
    auto* item = engine::testing::UiDriver::Find(InRoom(location) + "/Item");
    auto* image = item ? item->GetComponent<engine::Image>() : nullptr;
    return image && item->activeSelf() && image->sprite() ? image->sprite()->name() : "";
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

TEST_F(DecorRoomScene, PiecesBoughtInPriceOrderRestyledAndKeptAcrossARestart) {
  UserData::Instance().AddCoin(1000);
  const int coins = UserData::Instance().GetCoin();
  Enter();
  EXPECT_EQ(GameTrackingEvent::PLAY_DECOR_ROOM_LEVEL(), 1);
  EXPECT_EQ(Used("living-room", "bg"), 0);  // the first visit's background
  EXPECT_FALSE(Room()->IsFullProcess());

  // The cheapest piece is offered first, with the bar of the pieces already placed.
  ASSERT_TRUE(ui.Click(kDecorateBtn));
  harness.Seconds(1.0f);
  EXPECT_EQ(Offer()->_itemNameTxt->text(), "Rug");
  EXPECT_EQ(Offer()->_priceTxt->text(), "80");
  EXPECT_EQ(Offer()->_processCtrl->m_ProcessTxt->text(), "1/7");
  ASSERT_TRUE(ui.Click(kBuyBtn));
  ASSERT_TRUE(harness.FramesUntil([] { return Picker()->gameObject().activeSelf(); }, 5.0f));
  harness.Seconds(1.0f);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins - 80);
  EXPECT_EQ(Used("living-room", "rug"), 0);
  EXPECT_EQ(Panel()->CurrentMode(), Mode::HUDEdit);
  EXPECT_EQ(ShownSprite("rug"), "rug-0");

  // The picker's third slot restyles the rug at once and stores it.
  ASSERT_TRUE(ui.Click("Canvas/SelectDecorItemPopup/Popup/Slots/Slot3"));
  harness.Frames(2);
  EXPECT_EQ(Used("living-room", "rug"), 2);
  EXPECT_EQ(ShownSprite("rug"), "rug-2");
  ClosePickerAndConfirm();
  const nlohmann::json bought = LastEvent("buy_item_decor");
  EXPECT_EQ(bought["stt_item"], std::to_string(Panel()->GetIndex(Room()->GetFurnitureLocation("rug")->So())));
  EXPECT_EQ(bought["theme"], "2");
  EXPECT_EQ(bought["coin_remain"], std::to_string(coins - 80));

  ASSERT_TRUE(BuyNext());  // then the sofa
  EXPECT_EQ(UserData::Instance().GetCoin(), coins - 80 - 120);
  EXPECT_EQ(Used("living-room", "sofa"), 0);
  ClosePickerAndConfirm();

  // In edit mode a placed piece opens the picker on its variant.
  ASSERT_TRUE(ui.Click(kEditBtn));
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click(InRoom("sofa")));
  ASSERT_TRUE(harness.FramesUntil([] { return Picker()->gameObject().activeSelf(); }, 3.0f));
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click("Canvas/SelectDecorItemPopup/Popup/Slots/Slot2"));
  EXPECT_EQ(Used("living-room", "sofa"), 1);
  ClosePickerAndConfirm();
  // Every close of the picker until the next offer reports the last purchase again.
  EXPECT_EQ(EventCount("buy_item_decor"), 3);
  EXPECT_EQ(LastEvent("buy_item_decor")["theme"], "1");

  // Dragged with the room, the character walks back to the nearest standing point.
  DecorRoomMode::DecorRoomCharacterCtrl* character = Panel()->Character();
  bool walked = false;
  DragRoom(-400);
  ASSERT_EQ(character->CurState(), "walk");
  ASSERT_TRUE(ui.Click(&character->gameObject()));  // no interaction while it walks
  EXPECT_EQ(character->Skeleton()->animationState()->GetCurrent(0)->animation().name, "walk");
  for (int i = 0; i < 180; ++i) {
    walked |= character->CurState() == "walk";
    harness.Frame();
  }
  EXPECT_TRUE(walked);
  EXPECT_FALSE(character->IsFollowing());
  EXPECT_EQ(character->CurState(), "idle");
  const engine::Transform* stand = character->SmoothFollow()->CurrentTarget();
  ASSERT_NE(stand, nullptr);
  EXPECT_LT(std::fabs(character->transform().position().x - stand->position().x), 10.0f);

  // A tap while idle plays one of its interaction animations; a second tap starts another at once.
  ASSERT_TRUE(ui.Click(&character->gameObject()));
  const engine::TrackEntry* first = character->Skeleton()->animationState()->GetCurrent(0);
  const std::string playing = first->animation().name;
  EXPECT_TRUE(playing == "happyface" || playing == "selfie") << playing;
  EXPECT_EQ(character->CurState(), "idle");
  ASSERT_TRUE(ui.Click(&character->gameObject()));
  const engine::TrackEntry* second = character->Skeleton()->animationState()->GetCurrent(0);
  EXPECT_NE(second, first);
  EXPECT_NE(second->animation().name, "idle");
  harness.Seconds(2.0f);
  EXPECT_EQ(character->Skeleton()->animationState()->GetCurrent(0)->animation().name, "idle");

  // The next room's door stays shut while the room is not full.
  ASSERT_TRUE(ui.Click(InRoom("door-1")));
  harness.Frames(2);
  EXPECT_EQ(UIManager::Instance()->Notify()->_message->text(), "Decorate this room fully to open the door");
  harness.Seconds(2.0f);
  EXPECT_EQ(Room()->RoomId(), "living-room");

  engine::sdk::CallLog::Clear();
  harness.log().Clear();
  ASSERT_TRUE(ui.Click(kBackBtn));
  ASSERT_TRUE(harness.FramesUntil([] { return HomeShown() && !Panel()->gameObject().activeSelf(); }, 6.0f));
  const nlohmann::json quit = LastEvent("quit_decor_mode");
  EXPECT_EQ(quit["has_buy"], "True");
  EXPECT_GT(std::stoi(quit["time_play_mode"].get<std::string>()), 10);
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "Call show inter !"));

  Restart();
  Enter();
  EXPECT_EQ(GameTrackingEvent::PLAY_DECOR_ROOM_LEVEL(), 2);
  EXPECT_EQ(ShownSprite("rug"), "rug-2");
  EXPECT_EQ(ShownSprite("sofa"), "sofa-1");
  EXPECT_EQ(ShownSprite("lamp"), "");  // not bought
  engine::sdk::CallLog::Clear();
  ASSERT_TRUE(ui.Click(kBackBtn));
  ASSERT_TRUE(harness.FramesUntil([] { return HomeShown(); }, 6.0f));
  EXPECT_EQ(LastEvent("quit_decor_mode")["has_buy"], "False");
}

TEST_F(DecorRoomScene, AFullRoomOpensItsDoorToTheNextRoomAndEditsThereKeepTheirRoom) {
  UserData::Instance().AddCoin(5000);
  Enter();
  FurnitureDoorCtrl* next = Room()->NextRoom();
  ASSERT_TRUE(next->_lockOverlay->activeSelf());
  int bought = 0;
  while (engine::testing::UiDriver::Find(kDecorateBtn)->activeInHierarchy() && bought < 10) {
    ASSERT_TRUE(BuyNext()) << "piece " << bought;
    ClosePickerAndConfirm();
    ++bought;
  }
  EXPECT_EQ(bought, 6);  // the background was placed on entry
  EXPECT_TRUE(Room()->IsFullProcess());
  EXPECT_TRUE(Room()->m_Pet->gameObject().activeSelf());  // the pet house is placed
  EXPECT_FALSE(next->_lockOverlay->activeSelf());
  // The doors were bought with their first variant after the plain look.
  EXPECT_EQ(Used("living-room", "door-front"), 1);
  EXPECT_EQ(Used("living-room", "door-1"), 1);
  EXPECT_EQ(EventCount("buy_item_decor"), 6);

  DragRoom(-700);
  harness.Seconds(2.0f);
  ASSERT_TRUE(ui.Click(InRoom("door-1")));
  WaitSettled("bedroom");
  EXPECT_EQ(Used("bedroom", "bg"), 0);
  EXPECT_EQ(Room()->RoomDoor()->Id(), "door-1");
  EXPECT_TRUE(Room()->RoomDoor()->IsUsed());  // the living room's door, seen from here
  ASSERT_TRUE(engine::testing::UiDriver::Find(kDecorateBtn)->activeInHierarchy());

  // Restyled from the bedroom, the door keeps its record under the living room.
  ASSERT_TRUE(ui.Click(kEditBtn));
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click(InRoom("door-1")));
  ASSERT_TRUE(harness.FramesUntil([] { return Picker()->gameObject().activeSelf(); }, 3.0f));
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click("Canvas/SelectDecorItemPopup/Popup/Slots/Slot3"));
  ClosePickerAndConfirm();
  EXPECT_EQ(Used("living-room", "door-1"), 2);
  EXPECT_EQ(Used("bedroom", "door-1"), -1);

  // The room's own door leads back; the living room is entered by its next door, restyled.
  ASSERT_TRUE(ui.Click(InRoom("door-1")));
  WaitSettled("living-room");
  EXPECT_TRUE(SpineUtils::IsUsingSkin(Room()->NextRoom()->_skeleton.Get(), "new-skin"));
  EXPECT_TRUE(SpineUtils::HasMixedInSkin(Room()->NextRoom()->_skeleton.Get(), "door-rose"));
  EXPECT_LT(std::fabs(Panel()->Character()->transform().position().x - Panel()->RightPoint()->position().x), 10.0f);

  // The front door has no room behind it: it leads home like the back button.
  DragRoom(700);
  harness.Seconds(2.0f);
  engine::sdk::CallLog::Clear();
  ASSERT_TRUE(ui.Click(InRoom("door-front")));
  ASSERT_TRUE(harness.FramesUntil([] { return HomeShown() && !Panel()->gameObject().activeSelf(); }, 6.0f));
  EXPECT_EQ(LastEvent("quit_decor_mode")["has_buy"], "True");
}

TEST_F(DecorRoomScene, LeavingWhileTheCharacterWalksOpensTheDoorOnlyOnceItStops) {
  Enter();
  DecorRoomMode::DecorRoomCharacterCtrl* character = Panel()->Character();
  // Put off its standing point, it walks slowly back; the view is already on the door.
  character->SmoothFollow()->_smoothTime = 3.0f;
  character->transform().SetPosition(character->transform().position() - engine::Vector3{300, 0, 0});
  harness.Frame();
  ASSERT_TRUE(character->IsFollowing());
  auto doorEntry = [] { return Room()->RoomDoor()->_skeleton->animationState()->GetCurrent(0); };
  const engine::TrackEntry* closed = doorEntry();  // the entry's close, played backwards
  ASSERT_TRUE(ui.Click(kBackBtn));
  harness.Seconds(1.5f);
  ASSERT_TRUE(character->IsFollowing());
  EXPECT_EQ(doorEntry(), closed);  // not opened yet
  ASSERT_TRUE(harness.FramesUntil([&] { return !character->IsFollowing(); }, 20.0f));
  harness.Frames(2);
  ASSERT_NE(doorEntry(), closed);
  EXPECT_EQ(doorEntry()->animation().name, FurnitureDoorCtrl::DOOR_ANIMATION);
  EXPECT_EQ(doorEntry()->timeScale, 1.0f);  // opening
  ASSERT_TRUE(harness.FramesUntil([] { return HomeShown() && !Panel()->gameObject().activeSelf(); }, 6.0f));
}

TEST_F(DecorRoomScene, TooFewCoinsLeaveTheOfferOpenAndNothingBought) {
  UserData::Instance().TakeCoin(UserData::Instance().GetCoin() - 50);  // the rug costs 80
  Enter();
  ASSERT_TRUE(ui.Click(kDecorateBtn));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Offer()->_buyBtn->interactable());
  Offer()->OnPressBuy();  // refused by the profile as well
  harness.Seconds(1.0f);
  EXPECT_TRUE(Offer()->gameObject().activeSelf());
  EXPECT_EQ(UserData::Instance().GetCoin(), 50);
  EXPECT_EQ(Used("living-room", "rug"), -1);
  EXPECT_EQ(Offer()->BoughtFurniture(), nullptr);
  EXPECT_EQ(DecorRoomModePanel::BOUGHT_COUNT(), 0);
}

TEST_F(DecorRoomScene, ChangingToTheCurrentModeDoesNothing) {
  Enter();
  bool called = false;
  Panel()->ChangeMode(
      Mode::HUD, [&] { called = true; }, true);
  harness.Seconds(1.0f);
  EXPECT_FALSE(called);
  Panel()->ChangeMode(
      Mode::HUDEdit, [&] { called = true; }, false);
  EXPECT_TRUE(called);
  EXPECT_TRUE(engine::testing::UiDriver::Find(kConfirmBtn)->activeSelf());
  EXPECT_FALSE(engine::testing::UiDriver::Find(kDecorateBtn)->activeSelf());
}

}  // namespace
