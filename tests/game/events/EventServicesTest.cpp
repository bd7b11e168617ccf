// The Christmas buttons' start-up rule and the Easter popup gate.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/RemoteValue.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/NoelModeCtrl.h"

namespace {

// One start-up of the controller: the harness clock in Unix seconds, the remote switch, and
// whether both buttons should still be active after Init.
struct NoelCase {
  const char* name;
  int64_t utcSeconds;
  bool remote;
  bool buttonsShown;
};

class NoelModeTest : public ::testing::TestWithParam<NoelCase> {};

TEST_P(NoelModeTest, ButtonsHiddenWhenOffOrOnNewYearsDay) {
  const NoelCase& c = GetParam();
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(c.utcSeconds));
  engine::testing::Harness harness(options);
  game::RegisterGameTypes();
  // The switch is set in each case, off as well as on, so that no result depends on what another
  // case left in this static value.
  RemoteValue::SetREMOTE_NOEL(c.remote);
  auto* home = engine::GameObject::Create<engine::RectTransform>("Home");
  auto* ctrl = home->AddComponent<NoelModeCtrl>();
  ctrl->_noelLoginBtn = engine::GameObject::Create<engine::RectTransform>("NoelLogin", home);
  ctrl->_xmasSpmkBtn = engine::GameObject::Create<engine::RectTransform>("XMasSpmk", home);
  // Init has to return true in the hiding cases too: hidden buttons are a normal outcome, not a
  // failed start.
  EXPECT_TRUE(ctrl->Init());
  EXPECT_EQ(ctrl->_noelLoginBtn->activeSelf(), c.buttonsShown);
  EXPECT_EQ(ctrl->_xmasSpmkBtn->activeSelf(), c.buttonsShown);
}

// The two December cases share one instant, so the switch alone decides between them. The January
// cases both have it on and lie 86400 seconds apart, so there the calendar day decides.
INSTANTIATE_TEST_SUITE_P(Dates, NoelModeTest,
                         ::testing::Values(NoelCase{"Dec24On", 1766570400, true, true},  // 2025-12-24 10:00
                                           NoelCase{"Dec24Off", 1766570400, false, false},
                                           NoelCase{"Jan1On", 1767261600, true, false},  // 2026-01-01 10:00
                                           NoelCase{"Jan2On", 1767348000, true, true}),  // 2026-01-02 10:00
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EasterEventTest, PopupDueFromShowLevelUntilClosedInThisRun) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  auto* go = engine::GameObject::Create("Easter");
  go->SetActive(false);
  auto* ctrl = go->AddComponent<EasterEventCtrl>();
  ctrl->_showLv = 1;
  EXPECT_TRUE(ctrl->NeedShowPopupEvent());
  ctrl->SetShowPopupEvent(true);
  EXPECT_FALSE(ctrl->NeedShowPopupEvent());
  // The closed mark is cleared before the level is raised, so the last refusal can come from the
  // level of 1000 alone.
  ctrl->SetShowPopupEvent(false);
  ctrl->_showLv = 1000;
  EXPECT_FALSE(ctrl->NeedShowPopupEvent());
}

}  // namespace
