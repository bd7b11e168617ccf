// The navigator: typed and generic lookups with their cache and warning, the touch blocker,
// the transition swap, and the home screen's entry and exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFoundationFixture.h"
#include "engine/core/TypeName.h"
#include "game/core/DataCache.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/UIManager.h"

namespace {

// Puts a navigator on a canvas and adds the screens each test needs, so a lookup has nothing to
// find until the test supplies it. Two kinds of lookup are compared: the generic one, which warns
// when it finds nothing and keeps what it found, and the typed getters, which stay silent. The
// remaining tests follow callbacks and published topics through the touch blocker, the transition
// and the home screen. Log entries serve as evidence next to the returned pointers, so the number
// of warnings matters as well as their text.
constexpr auto kWarn = engine::LogLevel::Warning;

class Navigator : public uifound::UiFoundationTest {
 protected:
  void SetUp() override {
    UiFoundationTest::SetUp();
    ui = canvasObject->AddComponent<UIManager>();
  }

  // A child screen object under the root, inactive unless asked.
  engine::GameObject* Screen(const std::string& name, bool active = false) {
    return uifound::AddScreen(canvasObject, name, active);
  }

  // Counts whole-text matches among the warnings, so a test can tell one failed lookup from two.
  std::size_t Warnings(const std::string& text) {
    auto all = harness.log().Texts(kWarn);
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
  }

  UIManager* ui = nullptr;
};

TEST_F(Navigator, GetWarnsForEveryMissingLookupAndFindsALaterAddedComponent) {
  const std::string warning = "UIManager: Component NotifyCtrl not found in children.";
  EXPECT_EQ(ui->Get<NotifyCtrl>(), nullptr);
  NotifyCtrl* found = nullptr;
  EXPECT_FALSE(ui->TryGet(found));
  EXPECT_EQ(found, nullptr);
  // Get and TryGet each failed once, giving two entries: a miss is neither remembered nor warned
  // about just once.
  EXPECT_EQ(Warnings(warning), 2u);

  auto* toast = Screen("Toast")->AddComponent<NotifyCtrl>();
  EXPECT_TRUE(ui->TryGet(found));
  EXPECT_EQ(found, toast);
  EXPECT_EQ(ui->Get<NotifyCtrl>(), toast);
  // Still two, so the lookups that succeeded added no warning.
  EXPECT_EQ(Warnings(warning), 2u);
}

TEST_F(Navigator, GetKeepsItsEntryOnceFoundEvenAfterTheComponentIsGone) {
  auto* first = Screen("First")->AddComponent<NotifyCtrl>();
  EXPECT_EQ(ui->Get<NotifyCtrl>(), first);
  engine::DestroyImmediate(&first->gameObject());
  // A live match is on offer, yet the next lookup must not return it: once an entry is filled, no
  // new search is made.
  Screen("Second")->AddComponent<NotifyCtrl>();
  EXPECT_EQ(ui->Get<NotifyCtrl>(), nullptr);  // the kept entry, now destroyed
  EXPECT_EQ(harness.log().Count(kWarn), 0u);
}

TEST_F(Navigator, TypedGettersFindInactiveScreensInHierarchyOrderAndLogNothing) {
  auto* deep = Screen("Holder");
  // This door sits one level deeper but under an earlier sibling than Door2, so a depth-first walk
  // meets it first, whereas a search level by level would return Door2.
  auto* door = uifound::AddRect(deep, "Door")->gameObject().AddComponent<DoorPanel>();
  Screen("Door2")->AddComponent<DoorPanel>();
  auto* home = Screen("Home")->AddComponent<HomePanel>();
  EXPECT_EQ(ui->DoorPanel(), door);
  EXPECT_EQ(ui->Home(), home);
  // Asked for before the screen exists, so that the later call proves a miss is not kept.
  EXPECT_EQ(ui->Transition(), nullptr);
  auto* transition = Screen("Transition")->AddComponent<TransitionPanel>();
  EXPECT_EQ(ui->Transition(), transition);  // an empty field searches again
  EXPECT_EQ(ui->GameCanvas(), canvasObject->GetComponent<engine::Canvas>());
  EXPECT_EQ(harness.log().Count(kWarn), 0u);
}

TEST_F(Navigator, OneUnblockEndsAnyNumberOfBlocks) {
  auto* blockerObject = &uifound::AddRect(canvasObject, "Blocker", {1080, 1920})->gameObject();
  auto* image = blockerObject->AddComponent<engine::Image>();
  blockerObject->AddComponent<UIBlocker>();
  // Blocks are not counted: after two of them a single unblock already frees the touches, so
  // nested callers cannot rely on matching pairs.
  ui->BlockUI();
  ui->BlockUI();
  EXPECT_TRUE(image->raycastTarget());
  ui->UnBlock();
  EXPECT_FALSE(image->raycastTarget());
  auto infos = harness.log().Texts(engine::LogLevel::Info);
  std::vector<std::string> locks;
  // Other information entries may stand between these, so only the two words are compared, in
  // their order.
  std::copy_if(infos.begin(), infos.end(), std::back_inserter(locks),
               [](const auto& t) { return t == "Lock" || t == "Unlock"; });
  EXPECT_EQ(locks, (std::vector<std::string>{"Lock", "Lock", "Unlock"}));
}

TEST_F(Navigator, ShowTransitionSwapsWhenTheOverlayIsOpaque) {
  auto* root = Screen("Transition");
  auto* overlay = uifound::AddRect(root, "Overlay")->gameObject().AddComponent<engine::CanvasGroup>();
  auto* panel = root->AddComponent<TransitionPanel>();
  panel->_overlay = overlay;
  panel->_transitionTime = 1.0f;
  // Starts at a value no overlay can have, so a swap that never ran cannot pass for one at full
  // opacity.
  float alphaAtSwap = -1;
  int swaps = 0;
  ui->ShowTransition([&] {
    ++swaps;
    alphaAtSwap = overlay->alpha();
  });
  // The one-second transition has its midpoint at 0.5 s: nothing at 0.4 s, exactly one swap by 0.6
  // s.
  harness.Seconds(0.4f);
  EXPECT_EQ(swaps, 0);
  harness.Seconds(0.2f);
  EXPECT_EQ(swaps, 1);
  EXPECT_FLOAT_EQ(alphaAtSwap, 1.0f);
}

TEST_F(Navigator, HomeEntryActivatesItsExitDeactivatesAfterTheCallbackAndHidingKeepsItOn) {
  auto* homeObject = Screen("Home");
  auto* home = homeObject->AddComponent<HomePanel>();
  bool activeInCallback = false;
  // No callback is passed: the entry accepts an empty one and has turned the screen on by the time
  // it returns.
  home->ShowIntro(nullptr);
  EXPECT_TRUE(homeObject->activeSelf());
  home->HideElements([&] { activeInCallback = homeObject->activeSelf(); });
  harness.Frame();
  EXPECT_TRUE(activeInCallback);
  // Hiding the elements ends with the object still active, whereas the exit below turns it off
  // once its callback has run.
  EXPECT_TRUE(homeObject->activeSelf());
  home->ShowOuttro([&] { activeInCallback = homeObject->activeSelf(); });
  harness.Frame();
  EXPECT_TRUE(activeInCallback);
  EXPECT_FALSE(homeObject->activeSelf());
}

TEST_F(Navigator, ALevelUpIsRecordedWhileTheHomeScreenIsInactive) {
  auto* homeObject = Screen("Home", true);
  homeObject->AddComponent<HomePanel>();
  // The panel is added while its object is active and switched off afterwards, so its listening
  // must not end with the disable.
  homeObject->SetActive(false);
  // The accessor hands out the stored flag itself; clearing it here means a true value below can
  // only come from this notification.
  DataCache::IsLevelUp() = false;
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnLvUp, 3);
  EXPECT_TRUE(DataCache::IsLevelUp());
}

}  // namespace
