// The seasonal looks and the Easter login on the real scene, the date set by the developer
// setting: in February with the remote flag on, home shows its Valentine look at every start;
// in April, the Easter login's button is tapped, its first day claimed and the heart paid into
// the Easter record, and a restart on the same day finds the day claimed and the heart kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/Sprite.h"
#include "engine/sdk/CallLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterLoginPopup.h"
#include "game/events/ValentineEventCtrl.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/Popup.h"

namespace {

using engine::testing::UiDriver;

constexpr const char* kValentine = "Canvas/HomePanel/ValentineEvent";
constexpr const char* kLoginBtn = "Canvas/HomePanel/EasterLoginBtn";
constexpr const char* kClaimBtn = "Canvas/EasterLoginPopup/Popup/ClaimBtn";

class EventLoginValentine : public e2e::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
    engine::Preferences::Save();
    UserData::Instance().SetExp(100);  // level 2: the login calendar's level
    std::ofstream(harness.dataDir() / "remote-config.json") << R"({"ACTIVE_VALENTINE_EVENT": true})";
  }
  // A new run of the game on the given local date, home reached and its due dialogs closed.
  void StartOn(const std::string& gameDate) {
    std::ofstream(harness.dataDir() / "settings.json") << R"({"debug": {"gameDate": ")" + gameDate + "\"}}";
    harness.Restart();
    StartGame();
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.5f);
    for (int i = 0; i < 5 && Popup::GetLastActivePopup(); ++i) {  // the event's announcement, if any
      ui.Click(Popup::GetLastActivePopup()->HideBtn() ? &Popup::GetLastActivePopup()->HideBtn()->gameObject()
                                                      : nullptr);
      harness.Seconds(1.0f);
    }
    ASSERT_EQ(Popup::GetLastActivePopup(), nullptr);
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = UiDriver::Find(path);
    return object && object->activeInHierarchy();
  }
  static bool ValentineLook() {
    auto* background = UiDriver::Find("Canvas/HomePanel/Background")->GetComponent<engine::Image>();
    return Shown(std::string(kValentine) + "/HeartRibbon") && Shown(std::string(kValentine) + "/Bouquet") &&
           !Shown(std::string(kValentine) + "/Tulip") &&
           background->sprite() == engine::Resources::Load<engine::Sprite>("Sprites/UI/Valentine/BG_Home_Valentine");
  }
  static bool NormalLook() {
    return !Shown(std::string(kValentine) + "/HeartRibbon") && Shown(std::string(kValentine) + "/Tulip");
  }
  nlohmann::json Saved(const std::string& key) {
    engine::ReadResult r = engine::Files::ReadAllText(harness.dataDir() / "SaveLocal" / (key + ".json"));
    return r.ok() ? nlohmann::json::parse(r.text, nullptr, false) : nlohmann::json();
  }
  static EasterEventCtrl* Easter() { return HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>(); }
  static int ClaimAnalytics() {
    int n = 0;
    for (const auto& c : engine::sdk::CallLog::Of("analytics"))
      n += c.call == "LogEvent" && c.args["name"] == "easter_login_1";
    return n;
  }
};

TEST_F(EventLoginValentine, ValentineLookInItsWindowAndTheEasterLoginClaimedKeptAcrossRestarts) {
  // 10 February: the Valentine look, a countdown to the 16th, no Easter login.
  StartOn("2027-02-10 12:00:00");
  EXPECT_TRUE(FramesUntil([] { return ValentineLook(); }, 3.0f));
  EXPECT_TRUE(Shown(std::string(kValentine) + "/Countdown"));
  EXPECT_THAT(UiDriver::Find(std::string(kValentine) + "/Countdown/Time")->GetComponent<engine::Text>()->text(),
              ::testing::StartsWith("6d 11:59:5"));
  EXPECT_FALSE(Shown(kLoginBtn));
  StartOn("2027-02-10 18:00:00");
  EXPECT_TRUE(FramesUntil([] { return ValentineLook(); }, 3.0f));

  // 5 April: the Easter event and its login; Valentine's look is gone.
  StartOn("2027-04-05 10:00:00");
  EXPECT_TRUE(NormalLook());
  ASSERT_TRUE(FramesUntil([] { return Shown(kLoginBtn); }, 3.0f));
  EXPECT_TRUE(Shown(std::string(kLoginBtn) + "/Badge"));
  ASSERT_NE(Easter(), nullptr);
  ASSERT_TRUE(FramesUntil([] { return Easter()->IsLoaded(); }, 3.0f));
  const int hearts = Easter()->GetHeartAmount();

  ASSERT_TRUE(ui.Click(kLoginBtn));
  harness.Seconds(1.0f);
  ASSERT_TRUE(Shown("Canvas/EasterLoginPopup/Popup"));
  EasterLoginPopup* popup = Ui()->Get<EasterLoginPopup>();
  ASSERT_TRUE(popup->_directIcon);
  EXPECT_TRUE(popup->_directIcon->activeSelf());
  EXPECT_EQ(popup->_directIcon->parent()->name(), "Day1");
  EXPECT_EQ(UiDriver::Find("Canvas/EasterLoginPopup/Popup/Slots/Day1/RewardTxt")->GetComponent<engine::Text>()->text(),
            "+1");
  ASSERT_TRUE(ui.Click(kClaimBtn));
  ASSERT_TRUE(FramesUntil([] { return !Shown("Canvas/EasterLoginPopup"); }, 4.0f));  // stamped, then closed
  EXPECT_EQ(Easter()->GetHeartAmount(), hearts + 1);
  EXPECT_TRUE(FramesUntil([&] { return Saved("UserEasterEvent")["Heart"] == hearts + 1; }, 2.0f));
  EXPECT_EQ(Saved("EasterLogin")["Process"], 1);
  EXPECT_EQ(ClaimAnalytics(), 1);
  EXPECT_FALSE(Shown(std::string(kLoginBtn) + "/Badge"));

  // Later the same day: claimed, the heart kept, nothing more to claim.
  StartOn("2027-04-05 20:00:00");
  ASSERT_TRUE(FramesUntil([] { return Shown(kLoginBtn) && Easter() && Easter()->IsLoaded(); }, 3.0f));
  EXPECT_FALSE(Shown(std::string(kLoginBtn) + "/Badge"));
  EXPECT_EQ(Easter()->GetHeartAmount(), hearts + 1);
  ASSERT_TRUE(ui.Click(kLoginBtn));
  harness.Seconds(1.0f);
  EXPECT_FALSE(UiDriver::Find(kClaimBtn)->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Ui()->Get<EasterLoginPopup>()->_directIcon->activeSelf());
  EXPECT_TRUE(Ui()->Get<EasterLoginPopup>()->_slots[0]->_isClaimed);
  ui.Click(kClaimBtn);
  harness.Seconds(1.0f);
  EXPECT_EQ(Saved("EasterLogin")["Process"], 1);
  EXPECT_EQ(Easter()->GetHeartAmount(), hearts + 1);
}

}  // namespace
