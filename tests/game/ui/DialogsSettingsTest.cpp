// The channel-name guard, the player's level bar, the settings dialog and the rating prompt.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/media/AudioMixer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelProcessCtrl.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/ui/LimitUserName.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/SettingProfilePopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/UserLevelBar.h"

namespace {

// Runs the real guard on a real input field under the test canvas, with no dialog around it. The
// harness steps the frames, so the guard has subscribed to the field before a test body changes
// the text. Tests then write to the field and read back what the guard left there. The minimum is
// fixed at three here, so the boundary cases below do not depend on a prefab.
class NameGuardTest : public dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    auto* go = engine::GameObject::Create<engine::RectTransform>("Name", canvas);
    input = go->AddComponent<engine::InputField>();
    guard = go->AddComponent<LimitUserName>();
    guard->_minCharacters = 3;
    harness.Frame();  // Start subscribes
  }
  engine::InputField* input = nullptr;
  LimitUserName* guard = nullptr;
};

// A word starts at the beginning of the text or after a space, apostrophe or hyphen, but not after
// an underscore: "a-b c_d" becomes "A-B C_d". Capitals inside a word survive, so "mcDONALD"
// changes only its first letter. The accented case needs more than ASCII upper-casing, and empty
// text must stay empty.
TEST_F(NameGuardTest, EveryWordStartIsRaisedAndInnerLettersStayAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"my live show", "My Live Show"}, {"élan", "Élan"},       {"o'neil", "O'Neil"},
      {"mcDONALD", "McDONALD"},         {"a-b c_d", "A-B C_d"}, {"", ""},
  };
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    input->SetText(typed);
    EXPECT_EQ(input->text(), shown);
  }
}

TEST_F(NameGuardTest, ShortSubmitLogsMinAndRestoresTheNameHeldAtSelect) {
  // Length is counted in UTF-16 units, not bytes or visible characters. The lone emoji is 4 bytes
  // but 2 units, so it is refused; with "A" added it reaches 3 and passes. That literal is split
  // in two because a hex escape would otherwise swallow the "A" as another digit.
  struct Case {
    const char* submitted;
    bool refused;
  } cases[] = {{"Ab", true},
               {"Abc", false},
               {"\xF0\x9F\x98\x80", true} /* one emoji: 2 units */,
               {"\xF0\x9F\x98\x80"
                "A",
                false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submitted);
    // The full name must be in the field before it is selected, because selection is when the
    // guard remembers what to restore.
    input->SetText("Chef Mia");
    input->ActivateInputField();  // select: the name to restore
    input->SetText(c.submitted);
    // Emptied just before the submit, so a "Min" entry can only come from this case.
    harness.log().Clear();
    input->Submit();
    EXPECT_EQ(input->text(), c.refused ? std::string("Chef Mia") : std::string(c.submitted));
    EXPECT_EQ(harness.log().Contains(engine::LogLevel::Info, "Min"), c.refused);
    // The static check must agree with the submit path. It gets the candidate explicitly, since
    // after a refusal the field already holds the restored name.
    EXPECT_EQ(LimitUserName::IsAccepted(input, c.submitted), !c.refused);
    // Ends the edit, so the next case begins with a new selection and a new remembered name.
    input->DeactivateInputField();
  }
  EXPECT_TRUE(LimitUserName::IsAccepted(nullptr, "A"));  // no guard: any name
}

TEST_F(NameGuardTest, LevelBarShowsTheLevelAndAtTheTableTopAFullBar) {
  const std::vector<int>& table = *LevelUtils::GetLevelExp(LevelUtils::UserType);
  auto* go = engine::GameObject::Create<engine::RectTransform>("Bar", canvas);
  auto* fill = engine::GameObject::Create<engine::RectTransform>("Fill", go)->AddComponent<engine::Image>();
  auto* bar = go->AddComponent<Qo::LevelProcessCtrl>();
  bar->_fill = fill;
  UserLevelBar::GiveTable(bar);
  // 50 experience fills half the bar, as the first level spans 100. At the last table entry there
  // is no next level to measure against, so the bar reads full, and three times that amount must
  // not push it past 1.0.
  struct Case {
    int exp;
    float fill;
  } cases[] = {{0, 0.0f}, {50, 0.5f}, {table.back(), 1.0f}, {table.back() * 3, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    UserData::Instance().SetExp(c.exp);
    int level = UserLevelBar::Fill(bar);
    // The returned level, the one the bar holds and the one LevelUtils computes must be the same
    // number.
    EXPECT_EQ(level, LevelUtils::GetLevel(LevelUtils::UserType, c.exp));
    EXPECT_EQ(bar->Level(), level);
    EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-4);
  }
}

}  // namespace

namespace {

// The settings dialog and the rating prompt, loaded from their prefabs under a navigator canvas
// with the toast, and an audio service with a mixer of the test's own.
class SettingsDialogTest : public dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    canvas->AddComponent<UIManager>();
    auto* audioObject = engine::GameObject::Create("Audio");
    // The object stays inactive while the component is added, so the mixer is already assigned
    // when activation starts the audio service.
    audioObject->SetActive(false);
    audioObject->AddComponent<AudioManager>()->audioMixer = &mixer;
    audioObject->SetActive(true);
    toast = LoadDialog<NotifyCtrl>("Notify");
    settings = LoadDialog<SettingProfilePopup>("SettingProfilePopup");
    rateUs = LoadDialog<RateUsPopup>("RateUsPopup");
    // Subscribed last, so the list starts with what the test itself causes. The observer is shared
    // between tests, which is why TearDown must undo this.
    Qo::Observer::Instance().AddObserver(ObserverTopic::OnChangeName,
                                         Qo::ObserverCallback(this, &SettingsDialogTest::Announced));
  }
  void TearDown() override {
    // Removal passes a newly built callback for the same object and method. Without it the shared
    // observer would keep a pointer to a destroyed fixture.
    Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnChangeName,
                                            Qo::ObserverCallback(this, &SettingsDialogTest::Announced));
  }
  void Announced(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // payload is recorded as a marker and fails the comparison in the test.
    const auto* name = std::any_cast<std::string>(&data);
    announced.push_back(name ? *name : "<not a string>");
  }

  // One simulated second lets the entrance finish before anything is tapped.
  void Open(Popup* dialog) {
    dialog->ShowPopup(nullptr);
    harness.Seconds(1.0f);
  }
  void Close(Popup* dialog) {
    dialog->HidePopup(nullptr);
    harness.Seconds(1.0f);
    // A fatal assertion here leaves only this helper; the calling test carries on after the
    // failure is recorded.
    ASSERT_FALSE(dialog->gameObject().activeSelf());
  }
  // Paths are relative to the dialog's "Popup" child. A missing child is reported with its path
  // and returned as null; ASSERT_NE cannot be used because it needs a void function.
  engine::GameObject* Child(Popup* dialog, const std::string& path) {
    engine::Transform* t = dialog->transform().Find("Popup/" + path);
    EXPECT_NE(t, nullptr) << path;
    return t ? &t->gameObject() : nullptr;
  }
  template <class T>
  T* Part(Popup* dialog, const std::string& path) {
    engine::GameObject* go = Child(dialog, path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  engine::InputField* NameInput() { return Part<engine::InputField>(settings, "ChannelName"); }
  std::string ShownLanguage() { return Part<engine::Text>(settings, "Language/Current")->text(); }

  engine::AudioMixer mixer;
  NotifyCtrl* toast = nullptr;
  SettingProfilePopup* settings = nullptr;
  RateUsPopup* rateUs = nullptr;
  std::vector<std::string> announced;
};

TEST_F(SettingsDialogTest, VolumeSwitchesStoreAndDriveTheMixerAtOnceAndVibrationFollowsItsSwitch) {
  Open(settings);
  const struct {
    const char* row;
    const char* key;
    const char* parameter;
  } switches[] = {{"MusicRow/Toggle", "MUSIC", "Music"}, {"SoundRow/Toggle", "SOUND", "Sound"}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.row);
    auto* toggle = Part<engine::Toggle>(settings, s.row);
    ASSERT_TRUE(toggle->isOn());  // a first start stores full volumes
    // Starts at a value neither check expects, so a mixer read that leaves it untouched cannot
    // pass.
    float db = 1.0f;
    ASSERT_TRUE(ui.Click(&toggle->gameObject()));
    // The default of -1 tells a missing key from a stored 0. Off is stored as 0 and reaches the
    // mixer as -160 dB; on is stored as 1 and reaches it as 0 dB.
    EXPECT_EQ(engine::Preferences::GetFloat(s.key, -1.0f), 0.0f);
    ASSERT_TRUE(mixer.GetFloat(s.parameter, db));
    EXPECT_FLOAT_EQ(db, -160.0f);
    ASSERT_TRUE(ui.Click(&toggle->gameObject()));
    EXPECT_EQ(engine::Preferences::GetFloat(s.key, -1.0f), 1.0f);
    ASSERT_TRUE(mixer.GetFloat(s.parameter, db));
    EXPECT_FLOAT_EQ(db, 0.0f);
  }
  auto* vibration = Part<engine::Toggle>(settings, "VibrationRow/Toggle");
  ASSERT_TRUE(ui.Click(&vibration->gameObject()));
  EXPECT_FALSE(AudioManager::Instance()->CheckOnVibration());
  ASSERT_TRUE(ui.Click(&vibration->gameObject()));
  EXPECT_TRUE(AudioManager::Instance()->CheckOnVibration());
}

TEST_F(SettingsDialogTest, SwitchesShowTheStoredSettingsWithoutRewritingThem) {
  // Set before opening, because the dialog has to copy these values into its switches. Moving a
  // switch from code could fire its change handler, so the stored values are checked again at the
  // end. Sound is left alone as the contrast.
  AudioManager::Instance()->SetMusicVolumn(0.0f);
  AudioManager::Instance()->SetVibration(false);
  Open(settings);
  EXPECT_TRUE(Part<engine::Toggle>(settings, "SoundRow/Toggle")->isOn());
  EXPECT_FALSE(Part<engine::Toggle>(settings, "MusicRow/Toggle")->isOn());
  EXPECT_FALSE(Part<engine::Toggle>(settings, "VibrationRow/Toggle")->isOn());
  EXPECT_EQ(engine::Preferences::GetFloat("MUSIC", -1.0f), 0.0f);
  EXPECT_FALSE(AudioManager::Instance()->CheckOnVibration());
}

TEST_F(SettingsDialogTest, LanguageArrowsWrapBothWaysAndEveryCloseStoresTheShownLanguageAndName) {
  const std::vector<std::string>& languages = engine::Localization::Languages();
  // At least two languages are needed for an arrow to change anything and for the index size - 2
  // to be valid; with exactly two it is the first one.
  ASSERT_GE(languages.size(), 2u);
  engine::Localization::SetCurrentLanguage(languages.back());
  Open(settings);
  EXPECT_EQ(ShownLanguage(), languages.back());
  ASSERT_TRUE(ui.Click(Child(settings, "Language/RightBtn")));
  EXPECT_EQ(ShownLanguage(), languages.front());
  // The arrow changes the active language at once, without waiting for the close.
  EXPECT_EQ(engine::Localization::CurrentLanguage(), languages.front());
  ASSERT_TRUE(ui.Click(Child(settings, "Language/LeftBtn")));
  EXPECT_EQ(ShownLanguage(), languages.back());
  ASSERT_TRUE(ui.Click(Child(settings, "Language/LeftBtn")));
  EXPECT_EQ(ShownLanguage(), languages[languages.size() - 2]);

  // Untouched otherwise: the close still writes the language and announces the current name.
  engine::Preferences::DeleteKey("language-key");
  const std::string name = UserData::Instance().GetUserName();
  Close(settings);
  // The key was deleted after the last arrow tap, so this value can only have been written by the
  // close.
  EXPECT_EQ(engine::Preferences::GetString("language-key"), languages[languages.size() - 2]);
  EXPECT_EQ(announced, std::vector<std::string>{name});
}

TEST_F(SettingsDialogTest, ASubmittedNameIsSavedAtOnceAndAgainWithTheCloseAndATypedOneOnlyWithTheClose) {
  Open(settings);
  engine::InputField* input = NameInput();
  ASSERT_TRUE(ui.Click(&input->gameObject()));
  // Cleared first so the typed letters do not join the name already shown.
  input->SetText("");
  input->TypeText("chef mia");
  input->Submit();
  EXPECT_EQ(UserData::Instance().GetUserName(), "Chef Mia");
  // A submit saves silently; the announcement comes with the close, exactly once.
  EXPECT_TRUE(announced.empty());
  Close(settings);
  EXPECT_EQ(announced, std::vector<std::string>{"Chef Mia"});

  Open(settings);
  ASSERT_TRUE(ui.Click(&input->gameObject()));
  input->SetText("o'neil kitchen");  // typed, never submitted
  // Setting the text alone saves nothing, although the guard has already capitalised it.
  EXPECT_EQ(UserData::Instance().GetUserName(), "Chef Mia");
  Close(settings);
  EXPECT_EQ(UserData::Instance().GetUserName(), "O'Neil Kitchen");
  EXPECT_EQ(announced.back(), "O'Neil Kitchen");
}

TEST_F(SettingsDialogTest, AShortNameIsNeverSavedNeitherBySubmitNorByTheClose) {
  // Changing the name directly announces nothing, so the single entry expected below comes from
  // the close.
  UserData::Instance().ChangeUserName("Chef Mia");
  Open(settings);
  engine::InputField* input = NameInput();
  ASSERT_TRUE(ui.Click(&input->gameObject()));
  input->SetText("Al");
  input->Submit();
  EXPECT_EQ(UserData::Instance().GetUserName(), "Chef Mia");
  EXPECT_EQ(input->text(), "Chef Mia");  // the guard put the name back

  input->SetText("Jo");  // typed, not submitted, then closed
  // The close applies the same length rule as a submit: "Jo" is dropped, the old name returns to
  // the field, and it is that kept name which is announced.
  Close(settings);
  EXPECT_EQ(UserData::Instance().GetUserName(), "Chef Mia");
  EXPECT_EQ(announced, std::vector<std::string>{"Chef Mia"});
  EXPECT_EQ(input->text(), "Chef Mia");
}

TEST_F(SettingsDialogTest, TheLevelBarAtTheTopLevelShowsThatLevelFull) {
  const std::vector<int>& table = *LevelUtils::GetLevelExp(LevelUtils::UserType);
  // 500 past the last entry is still the top level. Levels count from 1, so the top one equals the
  // number of table entries.
  UserData::Instance().SetExp(table.back() + 500);
  Open(settings);
  const int top = static_cast<int>(table.size());
  EXPECT_EQ(Part<engine::Text>(settings, "LevelBadge/Text")->text(), std::to_string(top));
  auto* bar = Part<Qo::LevelProcessCtrl>(settings, "LevelBar");
  EXPECT_EQ(bar->Level(), top);
  EXPECT_FLOAT_EQ(Part<engine::Image>(settings, "LevelBar/Fill")->fillAmount(), 1.0f);
}

TEST_F(SettingsDialogTest, TheRateButtonOpensTheRatingPromptOverTheSettings) {
  Open(settings);
  ASSERT_TRUE(ui.Click(Child(settings, "RateUsBtn")));
  harness.Seconds(0.5f);
  EXPECT_TRUE(rateUs->gameObject().activeSelf());
  EXPECT_TRUE(settings->gameObject().activeSelf());
}

TEST_F(SettingsDialogTest, RatingAboveThreeOpensTheStoreAndStaysOpenOtherwiseItClosesWithThanks) {
  const struct {
    int star;  // 0: no star tapped
    bool toStore;
  } cases[] = {{5, true}, {4, true}, {3, false}, {1, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.star);
    // The same prompt serves every case, so the previous rating and stored key are cleared first;
    // otherwise the no-star case would inherit an old rating.
    rateUs->_rateStar = 0;
    engine::Preferences::DeleteKey("RATE_US_KEY");
    // The list of opened addresses grows across cases, so only the difference is compared.
    const size_t opened = engine::UrlOpener::Opened().size();
    Open(rateUs);
    if (c.star) {
      ASSERT_TRUE(ui.Click(Child(rateUs, "Stars/Star" + std::to_string(c.star))));
    }
    ASSERT_TRUE(ui.Click(Child(rateUs, "RateBtn")));
    harness.Seconds(1.0f);
    EXPECT_EQ(rateUs->gameObject().activeSelf(), c.toStore);
    EXPECT_EQ(engine::Preferences::HasKey("RATE_US_KEY"), c.toStore);
    ASSERT_EQ(engine::UrlOpener::Opened().size(), opened + (c.toStore ? 1 : 0));
    if (c.toStore) {
      EXPECT_EQ(engine::UrlOpener::Opened().back(), "market://details?id=com.quimbel.cooking");
      EXPECT_EQ(engine::Preferences::GetInt("RATE_US_KEY", -1), 0);
      // A store rating leaves the prompt open, so it is closed here for the next case to open it
      // afresh.
      Close(rateUs);
    } else {
      EXPECT_EQ(toast->_message->text(), "Thank you for your feedback!");
    }
  }
}

TEST_F(SettingsDialogTest, TheStarSweepColoursThenGreysEveryStarAndEndsWithTheHand) {
  // A star is grey when its sprite uses that star's own grey texture, compared by identity. A star
  // with no sprite counts as not grey. Child names run from 1 while the star array runs from 0.
  auto gray = [&](int i) {
    auto* image = Part<engine::Image>(rateUs, "Stars/Star" + std::to_string(i + 1));
    return image->sprite() != nullptr && image->sprite()->texture().get() == rateUs->_stars[i]->_grayscaleTexture.get();
  };
  engine::GameObject* hand = Child(rateUs, "Hand");
  // Shown directly because Open would let a whole second pass and skip the sweep.
  rateUs->ShowPopup(nullptr);
  harness.Frame();
  // 0.1 s a star: colour 1..5 by 0.5 s, grey 5..1 by 1.0 s, then the hand.
  harness.Seconds(0.45f);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(gray(i)) << i;
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(ui.Click(Child(rateUs, "Stars/Star4")));  // a tap during the sweep keeps the rating
  EXPECT_EQ(rateUs->_rateStar, 4);
  // 0.45 + 0.6 = 1.05 s, just past the end of the sweep.
  harness.Seconds(0.6f);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(gray(i)) << i;
  EXPECT_TRUE(hand->activeSelf());
  // Greying the stars at the end must not clear the rating tapped midway.
  EXPECT_EQ(rateUs->_rateStar, 4);
}

}  // namespace
