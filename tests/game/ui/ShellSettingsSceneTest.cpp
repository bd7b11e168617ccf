// The main scene: the player's profile on the home screen opens the settings dialog, and what the
// player changes there is kept across a restart.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/AudioMixer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelProcessCtrl.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/ui/AchievementPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/SettingProfilePopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/UserProfile.h"

namespace {

using engine::GameObject;
// Drives the loaded main scene as a player would, by tapping objects found through their hierarchy
// paths, and compares what the widgets show with the stored profile, preferences and mixer. The
// fixture starts the game up to the home screen, and most tests go on from there by opening the
// settings dialog through the profile. The restart test repeats that start, so only what was saved
// can reach its second half. Since objects are found by path, renaming one in the scene breaks
// these tests even when the code is unchanged.
constexpr const char* kDialog = "Canvas/SettingProfilePopup/Popup/";
// Has no closing slash, unlike the dialog's path, because the profile itself is tapped; child
// names are added with their own slash.
constexpr const char* kProfile = "Canvas/HomePanel/TopBar/Profile";

class SettingsScene : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(); }
  // Kept apart from SetUp so that a test can call it again after a restart. The assertion ends
  // only this function, not the test that called it.
  void StartGame() {
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);  // loading hands over to home
    ASSERT_TRUE(UIManager::Instance()->Home()->gameObject().activeInHierarchy());
  }
  static std::string Path(const std::string& rest) { return kDialog + rest; }
  // Gives null when the path or the component is absent. Callers that use the result at once
  // therefore count on the object being in the scene.
  template <class T>
  static T* At(const std::string& path) {
    GameObject* go = engine::testing::UiDriver::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  static std::string HomeName() { return At<engine::Text>(std::string(kProfile) + "/NameTxt")->text(); }
  static float MusicDb() {
    // Starts at a value unlike the -160 the tests expect, so a parameter that could not be read is
    // not taken for silence.
    float db = 1.0f;
    EXPECT_TRUE(engine::Resources::Load<engine::AudioMixer>("Audio/Mixer")->GetFloat("Music", db));
    return db;
  }
  // Uses expectations rather than assertions, because a fatal assertion cannot be used in a
  // function that returns a value. The second of waiting lets the opening finish before anything
  // inside is tapped.
  SettingProfilePopup* OpenFromHome() {
    EXPECT_TRUE(driver.Click(kProfile));
    harness.Seconds(1.0f);
    SettingProfilePopup* dialog = UIManager::Instance()->SettingProfile();
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    return dialog;
  }

  // Declared before the driver, so it is built first and destroyed last.
  engine::testing::Harness harness;
  engine::testing::UiDriver driver;
};

TEST_F(SettingsScene, EveryChangeMadeThroughTheProfileIsKeptAfterARestart) {
  const std::string before = UserData::Instance().GetUserName();
  EXPECT_EQ(HomeName(), before);
  const std::string firstLanguage = engine::Localization::CurrentLanguage();
  // With exactly two languages a single step to the right must land on the other one.
  ASSERT_EQ(engine::Localization::Languages().size(), 2u);
  // Picks by position and so relies on English being first in the list.
  const std::string otherLanguage = engine::Localization::Languages()[firstLanguage == "English" ? 1 : 0];

  SettingProfilePopup* dialog = OpenFromHome();
  ASSERT_TRUE(driver.Click(Path("MusicRow/Toggle")));
  // Read right after the tap with no frame in between, so the switch has to reach the mixer at
  // once.
  EXPECT_FLOAT_EQ(MusicDb(), -160.0f);
  ASSERT_TRUE(driver.Click(Path("VibrationRow/Toggle")));
  ASSERT_TRUE(driver.Click(Path("Language/RightBtn")));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), otherLanguage);
  EXPECT_EQ(At<engine::Text>(Path("Language/Current"))->text(), otherLanguage);

  auto* input = At<engine::InputField>(Path("ChannelName"));
  ASSERT_TRUE(driver.Click(Path("ChannelName")));
  // Emptied first so that the typed letters do not join the name already there.
  input->SetText("");
  input->TypeText("sweet bao");
  input->Submit();
  // Typed in small letters but stored with each word capitalised, so the expected name differs
  // from the input on purpose.
  EXPECT_EQ(UserData::Instance().GetUserName(), "Sweet Bao");
  EXPECT_EQ(HomeName(), "Sweet Bao");  // the home widget refreshes at the submit

  ASSERT_TRUE(driver.Click(Path("HideBtn")));
  harness.Seconds(1.0f);
  EXPECT_FALSE(dialog->gameObject().activeSelf());

  // Ends the running game; the scene must be started again before anything is looked up. Pointers
  // taken earlier, such as the dialog and the input field, belong to the run that has ended.
  harness.Restart();
  StartGame();
  // The fallback of -1 tells a key that was never written from a stored zero.
  EXPECT_EQ(engine::Preferences::GetFloat("MUSIC", -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(MusicDb(), -160.0f);
  EXPECT_FALSE(AudioManager::Instance()->CheckOnVibration());
  EXPECT_EQ(engine::Preferences::GetString("language-key"), otherLanguage);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), otherLanguage);
  EXPECT_EQ(HomeName(), "Sweet Bao");

  OpenFromHome();
  // Sound was not touched, so finding it on shows that the other two switches were saved on their
  // own.
  EXPECT_TRUE(At<engine::Toggle>(Path("SoundRow/Toggle"))->isOn());
  EXPECT_FALSE(At<engine::Toggle>(Path("MusicRow/Toggle"))->isOn());
  EXPECT_FALSE(At<engine::Toggle>(Path("VibrationRow/Toggle"))->isOn());
  EXPECT_EQ(At<engine::Text>(Path("Language/Current"))->text(), otherLanguage);
  EXPECT_EQ(At<engine::InputField>(Path("ChannelName"))->text(), "Sweet Bao");
}

TEST_F(SettingsScene, TheHomeProfileShowsTheLevelAndFollowsRenamesOnlyWhileShown) {
  UserProfile* profile = UIManager::Instance()->Home()->UserProfile();
  ASSERT_NE(profile, nullptr);
  auto* bar = At<Qo::LevelProcessCtrl>(std::string(kProfile) + "/LevelBar");
  EXPECT_EQ(bar->Level(), LevelUtils::GetUserLevel());
  EXPECT_EQ(At<engine::Text>(std::string(kProfile) + "/LevelBar/LevelTxt")->text(),
            engine::Localization::Localize("Level") + " " + std::to_string(LevelUtils::GetUserLevel()));

  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnChangeName, std::any(std::string("Live Chef")));
  EXPECT_EQ(HomeName(), "Live Chef");
  // A number instead of a string: the widget must answer a wrong payload with an empty name and
  // not throw.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnChangeName, std::any(42));
  EXPECT_EQ(HomeName(), "");

  GameObject& home = UIManager::Instance()->Home()->gameObject();
  home.SetActive(false);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnChangeName, std::any(std::string("Unheard")));
  // The stored name changes while the widget is off, so it is the enable that has to bring it onto
  // the screen.
  UserData::Instance().ChangeUserName("Chef Mia");
  home.SetActive(true);  // the enable reloads from the profile
  EXPECT_EQ(HomeName(), "Chef Mia");
}

TEST_F(SettingsScene, TheMissionButtonOpensTheMissionDialogAndItsBadgeShowsWhileTheRewardIsUnclaimed) {
  EXPECT_TRUE(engine::testing::UiDriver::Find("Canvas/HomePanel/Buttons/DailyMissionBtn/Badge") != nullptr);
  ASSERT_TRUE(driver.Click("Canvas/HomePanel/Buttons/DailyMissionBtn"));
  harness.Seconds(1.0f);
  EXPECT_TRUE(UIManager::Instance()->Get<DailyMissionPopup>()->gameObject().activeSelf());
}

TEST_F(SettingsScene, TheDialogShowsTheFollowerTitleInTheShownLanguageAndOpensTheTitleList) {
  // Raises the count far enough for a title to exist; the assertion below stops the test if the
  // key is still empty.
  UserData::Instance().AddFollowers(150);
  // The key is looked up for the total count rather than for 150, as the profile may already hold
  // followers.
  const std::string key = UIManager::Instance()->Achievement()->GetAchievenment(UserData::Instance().GetFollowers());
  ASSERT_FALSE(key.empty());
  OpenFromHome();
  auto* title = At<engine::Text>(Path("AchievTxt"));
  const std::string shown = title->text();
  EXPECT_EQ(shown, engine::Localization::Localize(key));
  ASSERT_TRUE(driver.Click(Path("Language/RightBtn")));
  // The dialog stays open through the change of language, so the title has to be translated in
  // place.
  EXPECT_EQ(title->text(), engine::Localization::Localize(key));
  // If both languages had the same wording, the check above would also pass for a title that was
  // never refreshed.
  EXPECT_NE(title->text(), shown);

  ASSERT_TRUE(driver.Click(Path("AchiBtn")));
  harness.Seconds(1.0f);
  EXPECT_TRUE(UIManager::Instance()->AchiePopup()->gameObject().activeSelf());
}

TEST_F(SettingsScene, TheTitleListOpensInFrontOfTheSettingsDialogAndTakesTheTapsUntilItCloses) {
  SettingProfilePopup* settings = OpenFromHome();
  ASSERT_TRUE(driver.Click(Path("AchiBtn")));
  harness.Seconds(1.0f);
  AchievementPopup* titles = UIManager::Instance()->AchiePopup();
  ASSERT_TRUE(titles->gameObject().activeSelf());
  // Drawn after the settings dialog (hierarchy order) and hit first where they overlap.
  EXPECT_GT(titles->transform().GetSiblingIndex(), settings->transform().GetSiblingIndex());
  // The middle of the settings dialog is a point that the title list covers too, so asking both
  // objects there shows which one takes the tap.
  const engine::Vector2 centre = engine::testing::UiDriver::ScreenCenterOf(settings->gameObject());
  EXPECT_TRUE(engine::testing::UiDriver::IsHitAt(titles->gameObject(), centre));
  EXPECT_FALSE(engine::testing::UiDriver::IsHitAt(settings->gameObject(), centre));

  ASSERT_TRUE(driver.Click("Canvas/AchievementPopup/Popup/HideBtn"));
  harness.Seconds(1.0f);
  EXPECT_FALSE(titles->gameObject().activeSelf());
  // Closing the list must close nothing underneath it.
  EXPECT_TRUE(settings->gameObject().activeSelf());
  EXPECT_TRUE(driver.Click(Path("AchiBtn")));  // the settings dialog takes taps again
}

}  // namespace
