// The channel-name guard and the player's level bar.
#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/ui/LimitUserName.h"
#include "game/ui/UserLevelBar.h"

namespace {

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
  struct Case {
    const char* submitted;
    bool refused;
  } cases[] = {{"Ab", true}, {"Abc", false}, {"\xF0\x9F\x98\x80", true} /* one emoji: 2 units */,
               {"\xF0\x9F\x98\x80" "A", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submitted);
    input->SetText("Chef Mia");
    input->ActivateInputField();  // select: the name to restore
    input->SetText(c.submitted);
    harness.log().Clear();
    input->Submit();
    EXPECT_EQ(input->text(), c.refused ? std::string("Chef Mia") : std::string(c.submitted));
    EXPECT_EQ(harness.log().Contains(engine::LogLevel::Info, "Min"), c.refused);
    EXPECT_EQ(LimitUserName::IsAccepted(input, c.submitted), !c.refused);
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
  struct Case {
    int exp;
    float fill;
  } cases[] = {{0, 0.0f}, {50, 0.5f}, {table.back(), 1.0f}, {table.back() * 3, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    UserData::Instance().SetExp(c.exp);
    int level = UserLevelBar::Fill(bar);
    EXPECT_EQ(level, LevelUtils::GetLevel(LevelUtils::UserType, c.exp));
    EXPECT_EQ(bar->Level(), level);
    EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-4);
  }
}

}  // namespace
