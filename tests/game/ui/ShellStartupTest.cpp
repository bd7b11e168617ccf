// Start-up: the services readied by GameManager's creation step, the language choice on first
// and later starts, and the remote flags applied when the fetch is done.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/core/Time.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/ABTestManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RemoteMode.h"
#include "game/core/RemoteValue.h"
#include "game/core/UserData.h"
#include "game/ui/FitToScreen.h"
#include "game/ui/GameManager.h"
#include "game/ui/RequireInternetPanel.h"
#include "game/ui/UIManager.h"

namespace {

using engine::Preferences;

// A remote-switched object that records what it was told.
class RecordingMode : public RemoteMode {
 public:
  // Matches an entry in the fixture's flags, so a fetch holds a value for this object.
  std::string key = "MODE_KEY";
  // Empty until the mode is set, which keeps "never told" apart from "told false".
  std::optional<bool> told;
  std::string Key() const override { return key; }
  void SetActiveMode(bool active) override { told = active; }
};

// Assembles only as much of the game as the start-up step needs: a canvas with its navigator, one
// picture and the manager, without loading the scene. Tests call Start first, then feed remote
// values through Fetch and call the completion handler by hand, which lets them look at the state
// before and after it.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  // The variable belongs to the whole process and would otherwise carry a locale into later tests.
  void TearDown() override { unsetenv("LC_ALL"); }

  // The UI root with its canvas, an inactive picture to fit, then GameManager's object.
  GameManager* Start() {
    auto* root = engine::GameObject::Create<engine::RectTransform>("Canvas");
    root->transform().AsRectTransform()->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::Canvas>();
    root->AddComponent<UIManager>();
    auto* pic = engine::GameObject::Create<engine::RectTransform>("Picture", root);
    pic->transform().AsRectTransform()->SetSizeDelta({1000, 1000});
    // Switched off before the component is added, so the picture cannot fit itself on waking; its
    // scale has to come from the manager.
    pic->SetActive(false);
    picture = pic->AddComponent<FitToScreen>();
    // Comes last, since adding the manager runs its creation step at once and that step needs the
    // canvas and the picture to be there already.
    return engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  }

  // Fetches and activates the given values through the remote-configuration stand-in.
  void Fetch(nlohmann::json values) {
    auto& rc = engine::sdk::RemoteConfig::Instance();
    // The values are put in place before the fetch, which is what delivers them.
    rc.script.values = std::move(values);
    rc.FetchAsync(std::chrono::seconds(0));
    // Fetching and activating are separate asynchronous steps; each gets a frame to finish before
    // the next one begins.
    harness.Frame();
    rc.ActivateAsync();
    harness.Frame();
  }

  // A complete set of keys, all true except the first and the one under test. A test that needs a
  // gap erases a key from it.
  static nlohmann::json AllFlags(bool jellyFirst) {
    return {{"AUDIO_ADS_INGAME", false},      {"GO_MAKE_JELLY_FIRST", jellyFirst}, {"REMOTE_NOEL", true},
            {"ACTIVE_PARTIME_JOB_KEY", true}, {"REQUIRE_INTERNET", true},          {"ENABLE_BLIND_BOX", true},
            {"ENABLE_DAILY_MISSION", true},   {"ACTIVE_VALENTINE_EVENT", true},    {"MODE_KEY", true}};
  }

  engine::testing::Harness harness;
  FitToScreen* picture = nullptr;
};

TEST_F(Startup, CreationReadiesTheServicesFitsInactivePicturesAndSetsSixtyFrames) {
  GameManager* game = Start();
  EXPECT_EQ(GameManager::Instance(), game);
  // Read straight after creation with no frame stepped, so the services must be ready by the time
  // the manager has been added.
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_NEAR(picture->transform().localScale().x, 1.92f, 1e-4f);  // cover: 1920/1000 beats 1080/1000
  EXPECT_FALSE(engine::Localization::Languages().empty());
  EXPECT_GT(UserData::Instance().GetCoin(), 0);  // the default profile was loaded
}

// Stands outside the fixture because every case needs its own harness, and with it fresh
// preferences and a fresh log.
TEST(StartupLanguage, ChoiceOnFirstAndLaterStarts) {
  // The device's locale and the saved choice go in; the language in use, the saved value
  // afterwards and the fallback message come out.
  struct Case {
    const char* locale;
    std::optional<std::string> stored;  // none: first start
    std::string current;
    std::string storedAfter;
    bool logsFallback;
  };
  // On a first start the locale decides, with English where it has no match, and the result is
  // saved. Later a saved choice beats the locale, so German with Vietnamese saved stays
  // Vietnamese. An unknown saved name gives English even on a Vietnamese device, and the saved
  // name is left as it was.
  const Case cases[] = {
      {"vi_VN.UTF-8", std::nullopt, "Vietnamese", "Vietnamese", false},
      {"de_DE.UTF-8", std::nullopt, "English", "English", false},
      {"de_DE.UTF-8", "Vietnamese", "Vietnamese", "Vietnamese", false},
      {"vi_VN.UTF-8", "Klingon", "English", "Klingon", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.stored.value_or("(first)"));
    engine::testing::Harness h;
    game::RegisterGameTypes();
    // Has to be set before the manager is created, as the language is chosen during creation.
    setenv("LC_ALL", c.locale, 1);
    if (c.stored) {
      // Marks this as a later start; a saved language alone would not separate it from a first
      // one.
      Preferences::SetInt(GameManager::FIRST_PLAY_GAME, 1);
      Preferences::SetString(GameManager::LANGUAGE_KEY, *c.stored);
    }
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.current);
    EXPECT_EQ(Preferences::GetString(GameManager::LANGUAGE_KEY), c.storedAfter);
    EXPECT_EQ(Preferences::GetInt(GameManager::FIRST_PLAY_GAME), 1);
    // Compared with the expected flag rather than just checked for presence, so the other cases
    // also prove that the message stays away.
    EXPECT_EQ(h.log().Contains(engine::LogLevel::Info, "Not found language Klingon, using default English"),
              c.logsFallback);
    unsetenv("LC_ALL");
  }
}

TEST_F(Startup, FetchedFlagsAreStoredTheRewardTableFollowsTheVariantAndTheTopicIsPublished) {
  GameManager* game = Start();
  auto* mode = engine::GameObject::Create("Mode")->AddComponent<RecordingMode>();
  // Turned off so that the handler must reach modes on inactive objects as well.
  mode->gameObject().SetActive(false);
  int published = 0;
  Qo::Observer::Instance().AddObserver(
      ObserverTopic::OnFetchRemote,
      Qo::ObserverCallback::FromCallable(&published, [&](const std::any&) { ++published; }));
  Fetch(AllFlags(false));
  game->OnFetchComplete();
  EXPECT_FALSE(ABTestManager::AUDIO_ADS_INGAME());
  EXPECT_FALSE(ABTestManager::GO_MAKE_JELLY_FIRST());
  ASSERT_NE(game->RewardSO(), nullptr);
  // With the jelly-first flag false the second table is chosen; the next test passes true and gets
  // the first.
  EXPECT_EQ(game->RewardSO()->name(), "GameReward-2");
  EXPECT_TRUE(RemoteValue::REMOTE_NOEL());
  EXPECT_TRUE(RemoteValue::ACTIVE_PARTIME_JOB_POPUP());
  EXPECT_TRUE(RequireInternetPanel::REQUIRE_INTERNET());
  EXPECT_TRUE(RemoteValue::ENABLE_BLIND_BOX());
  EXPECT_TRUE(RemoteValue::ENABLE_DAILY_MISSION());
  EXPECT_TRUE(RemoteValue::ACTIVE_VALENTINE_EVENT());
  EXPECT_TRUE(RemoteValue::IsFetchValue());
  EXPECT_EQ(published, 1);
  EXPECT_EQ(mode->told, std::optional<bool>(true));  // inactive ones included
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "GameManager: OnFetchComplete"));
}

TEST_F(Startup, AMissingKeyStopsTheCopyThereAndNothingAfterItRuns) {
  GameManager* game = Start();
  // Remembered from before the fetch, to show below that the table had been replaced by the time
  // the handler stopped.
  GameRewardDataSO* editorTable = game->RewardSO();
  // These flags are static and keep their values between tests, so a true left over from the test
  // above would spoil the checks for false.
  RemoteValue::SetREMOTE_NOEL(false);
  RemoteValue::SetENABLE_BLIND_BOX(false);
  int published = 0;
  Qo::Observer::Instance().AddObserver(
      ObserverTopic::OnFetchRemote,
      Qo::ObserverCallback::FromCallable(&published, [&](const std::any&) { ++published; }));
  nlohmann::json values = AllFlags(true);
  // This key is read after the two flags that still arrive and before the blind box flag, so it
  // splits the copy into a part that ran and a part that did not.
  values.erase("REMOTE_NOEL");
  Fetch(values);
  EXPECT_THROW(game->OnFetchComplete(), std::out_of_range);
  // What was copied before the missing key stays in force; the exception undoes nothing.
  EXPECT_FALSE(ABTestManager::AUDIO_ADS_INGAME());
  EXPECT_TRUE(ABTestManager::GO_MAKE_JELLY_FIRST());
  ASSERT_NE(game->RewardSO(), nullptr);
  EXPECT_NE(game->RewardSO(), editorTable);
  EXPECT_EQ(game->RewardSO()->name(), "GameReward-1");
  EXPECT_FALSE(RemoteValue::REMOTE_NOEL());
  // Its value was in the fetch as true, so false shows that the copy never got that far.
  EXPECT_FALSE(RemoteValue::ENABLE_BLIND_BOX());
  EXPECT_FALSE(RemoteValue::IsFetchValue());
  // The topic is published only after a full copy, so listeners hear nothing of a partial one.
  EXPECT_EQ(published, 0);
  EXPECT_FALSE(harness.log().Contains(engine::LogLevel::Info, "GameManager: OnFetchComplete"));
}

}  // namespace
