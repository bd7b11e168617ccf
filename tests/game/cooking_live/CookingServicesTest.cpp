// The phone's ring and the pre-cooking screen's choice of the next play.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/PhoneCtrl.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/core/DataCache.h"

namespace {

// Game types are registered before each test, ahead of any component being created.
class CookingServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness harness;
};

engine::Image* AddImage(engine::GameObject* parent, const char* name) {
  return engine::GameObject::Create<engine::RectTransform>(name, parent)->AddComponent<engine::Image>();
}

TEST_F(CookingServicesTest, PhoneRingsBetweenBothSidesThenShowsTheBadge) {
  auto* go = engine::GameObject::Create<engine::RectTransform>("Phone");
  auto* phone = go->AddComponent<PhoneCtrl>();
  phone->_phoneIcon = AddImage(go, "Icon");
  phone->_notiIcon = AddImage(go, "Noti");
  phone->_vibrantIcon = AddImage(go, "Vibrant");
  phone->_vibrantIcon->gameObject().SetActive(false);
  int done = 0;
  phone->PlayNotice([&] { ++done; });
  // Euler angles come back between 0 and 360, so a swing to -8 reads as 352; subtracting 360 above
  // 180 restores the sign.
  auto angle = [&] {
    float z = phone->_phoneIcon->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  // The icon is already turned to one side when PlayNotice returns, before any frame has run.
  EXPECT_NEAR(angle(), 8, 1e-3);
  EXPECT_TRUE(phone->_vibrantIcon->gameObject().activeSelf());
  EXPECT_FALSE(phone->_notiIcon->gameObject().activeSelf());
  float lowest = 8;
  int frames = 0;
  // Stops at the callback, or after 60 frames (0.6 s) if it never comes, so a broken ring fails
  // the checks instead of hanging.
  for (; frames < 60 && !done; ++frames) {
    harness.Frame(0.01f);
    lowest = std::min(lowest, angle());
  }
  // The angle is sampled every 0.01 s and may miss the far end of a swing, so -7 is enough to show
  // that the other side was reached.
  EXPECT_LT(lowest, -7.0f);
  EXPECT_EQ(done, 1);
  // Six swings take 0.3 s, or 30 frames of 0.01 s; one frame is allowed for rounding.
  EXPECT_GE(frames, 29);  // six swings of 0.05 s
  EXPECT_NEAR(angle(), 0, 1e-3);
  EXPECT_FALSE(phone->_vibrantIcon->gameObject().activeSelf());
  EXPECT_TRUE(phone->_notiIcon->gameObject().activeSelf());
}

TEST_F(CookingServicesTest, PhoneRingCutShortDoesNotCallBack) {
  auto* go = engine::GameObject::Create<engine::RectTransform>("Phone");
  auto* phone = go->AddComponent<PhoneCtrl>();
  // Only the phone icon is set: PlayNotice has to work without the badge and the vibration image.
  phone->_phoneIcon = AddImage(go, "Icon");
  int done = 0;
  phone->PlayNotice([&] { ++done; });
  harness.Frame(0.05f);
  // Switching the object off in mid-ring drops the callback for good; the 60 frames that follow
  // must not bring it back.
  go->SetActive(false);
  harness.Frames(60);
  EXPECT_EQ(done, 0);
}

TEST_F(CookingServicesTest, SpecialLevelsAlternateAcrossOffers) {
  // With nothing stored the answer is Gelato. Each call stores what it returned, and the next call
  // gives the other mode.
  EXPECT_EQ(PreCookingPanel::GetSpecialMode(), GamePlayMode::Gelato);
  EXPECT_EQ(PreCookingPanel::GetSpecialMode(), GamePlayMode::Hamburger);
  EXPECT_EQ(PreCookingPanel::GetSpecialMode(), GamePlayMode::Gelato);
  // A stored name that is neither of the two special modes counts as no earlier offer, so Gelato
  // comes again.
  engine::Preferences::SetString(PreCookingPanel::LAST_SHOW_SPECIAL_LEVEL_KEY, "Jelly");
  EXPECT_EQ(PreCookingPanel::GetSpecialMode(), GamePlayMode::Gelato);
}

// Records the offers instead of opening the dialog.
class OfferRecorder : public PreCookingPanel {
 public:
  std::vector<GamePlayMode> offers;
  int jellySetups = 0;

 protected:
  void OfferSpecialLevel(GamePlayMode mode) override { offers.push_back(mode); }
  // Counts the ordinary visits and still runs the real setup, so the panel goes on as it does in
  // the game.
  void SetupForMakeJelly() override {
    ++jellySetups;
    PreCookingPanel::SetupForMakeJelly();
  }
};

TEST_F(CookingServicesTest, PreCookingOffersEveryFewVisitsAndForANamedMode) {
  auto* go = engine::GameObject::Create<engine::RectTransform>("PreCooking");
  go->SetActive(false);
  auto* panel = go->AddComponent<OfferRecorder>();
  panel->_countToPlaySubGameplay = 2;
  // One showing of the screen. The same panel is used throughout, because its count of visits has
  // to carry over from one showing to the next.
  auto visit = [&] {
    panel->ShowIntro(nullptr);
    harness.Frames(2);
    go->SetActive(false);
  };
  for (int i = 0; i < 6; ++i) visit();
  // With a setting of 2, two ordinary visits go with each offer: six visits make four jelly setups
  // and two offers.
  EXPECT_EQ(panel->jellySetups, 4);
  EXPECT_EQ(panel->offers, (std::vector<GamePlayMode>{GamePlayMode::Gelato, GamePlayMode::Hamburger}));

  // Alternation would give Gelato after the last Hamburger, so getting Hamburger again shows that
  // the named mode wins. The name is used up by the visit.
  DataCache::SpecialMode() = "Hamburger";
  visit();
  EXPECT_EQ(panel->offers.back(), GamePlayMode::Hamburger);
  EXPECT_TRUE(DataCache::SpecialMode().empty());
}

TEST_F(CookingServicesTest, MakeButtonBecomesUsableAfterTheCommentTime) {
  auto* go = engine::GameObject::Create<engine::RectTransform>("PreCooking");
  go->SetActive(false);
  auto* panel = go->AddComponent<PreCookingPanel>();
  // High enough that this first visit is an ordinary one and not an offer.
  panel->_countToPlaySubGameplay = 5;
  panel->_timeToComment = 1.0f;
  auto* button = engine::GameObject::Create<engine::RectTransform>("Make", go)->AddComponent<engine::Button>();
  panel->_makeJellyBtn = button;
  panel->ShowIntro(nullptr);
  harness.Seconds(0.5f);
  EXPECT_FALSE(button->interactable());
  // The total is now 1.2 s, past the comment time of 1 s.
  harness.Seconds(0.7f);
  EXPECT_TRUE(button->interactable());
}

}  // namespace
