// The unlock-by-conditions framework: the conditions are the ICondition components of the
// unlockable's own object, and they are evaluated at the one moment `_TypeCheck` names.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/progression/BaseCondition.h"
#include "game/progression/ICondition.h"
#include "game/progression/UnlockCtrl.h"

namespace {

// Records every verdict it is given.
class TestUnlock : public UnlockCtrl {
  QUIMBEL_COMPONENT(TestUnlock, UnlockCtrl)
 public:
  // One entry per evaluation, in order: true for Unlock, false for Lock. The size tells "never
  // evaluated" apart from "evaluated and locked".
  std::vector<bool> verdicts;

 protected:
  void Unlock() override { verdicts.push_back(true); }
  void Lock() override { verdicts.push_back(false); }
};

// A condition met while `met` is set.
class Switch : public engine::Script, public ICondition {
  QUIMBEL_COMPONENT(Switch, engine::Script)
 public:
  bool met = true;
  // The callback is dropped, so changing `met` notifies nobody and a new verdict has to come from
  // the moment `_TypeCheck` names.
  void OnSuitable(std::function<void()>) override {}
  bool IsSuitable() override { return met; }
};

class UnlockCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::TypeRegistry::Register<TestUnlock>();
    engine::TypeRegistry::Register<Switch>();
  }

  // An inactive object with its conditions and the unlockable, so the conditions are there when
  // it is created.
  TestUnlock* Build(UnlockCtrl::TypeCheck check, std::vector<bool> conditions) {
    object = engine::GameObject::Create("Unlockable");
    object->SetActive(false);
    for (bool met : conditions) object->AddComponent<Switch>()->met = met;
    auto* unlock = object->AddComponent<TestUnlock>();
    // Set while the object is still inactive: the creation and enabling checks run inside the
    // caller's SetActive(true) and must already see this value.
    unlock->_TypeCheck = check;
    return unlock;
  }

  engine::testing::Harness h;
  engine::GameObject* object = nullptr;
};

TEST_F(UnlockCtrlTest, TheConditionsAreEvaluatedOnlyAtTheMomentTheTypeNames) {
  using TC = UnlockCtrl::TypeCheck;
  struct Case {
    TC check;
    // Running totals, not counts per phase: Enabling reads 1, 1, 2 because only the second
    // enabling adds a verdict.
    size_t atCreation, afterStart, afterReenabling;
  };
  const Case cases[] = {{TC::Never, 0, 0, 0},
                        {TC::Creation, 1, 1, 1},
                        {TC::Start, 0, 1, 1},
                        {TC::Enabling, 1, 1, 2},
                        {static_cast<TC>(7), 0, 0, 0}};  // unknown: never, with an error
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.check));
    TestUnlock* unlock = Build(c.check, {true});
    object->SetActive(true);  // created and enabled
    EXPECT_EQ(unlock->verdicts.size(), c.atCreation);
    // The start moment comes with the frame, not with SetActive, so the Start row goes from 0 to 1
    // here.
    h.Frame();
    EXPECT_EQ(unlock->verdicts.size(), c.afterStart);
    // Switching off and on repeats only the enabling moment: Enabling goes from 1 to 2, while
    // Creation and Start stay at 1.
    object->SetActive(false);
    object->SetActive(true);
    h.Frame();
    EXPECT_EQ(unlock->verdicts.size(), c.afterReenabling);
    for (bool verdict : unlock->verdicts) EXPECT_TRUE(verdict);
    // The loop does not clear the log, so the row with 7 stands last; a row after it could still
    // find the message.
    EXPECT_EQ(h.log().Contains(engine::LogLevel::Error,
                               "UnlockCtrl on 'Unlockable': unknown _TypeCheck 7; its conditions are never checked"),
              static_cast<int>(c.check) == 7);
    // Destruction is completed by the frame that follows, so the next Build starts without the old
    // object.
    engine::Destroy(object);
    h.Frame();
  }
}

TEST_F(UnlockCtrlTest, EveryConditionOfTheObjectMustBeMetToUnlock) {
  struct Case {
    const char* what;
    std::vector<bool> conditions;
    bool unlocked;
  };
  const Case cases[] = {
      {"no condition", {}, true}, {"all met", {true, true}, true}, {"one of three unmet", {true, false, true}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestUnlock* unlock = Build(UnlockCtrl::TypeCheck::Creation, c.conditions);
    object->SetActive(true);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(unlock->verdicts.size(), 1u);
    EXPECT_EQ(unlock->verdicts[0], c.unlocked);
    EXPECT_EQ(unlock->Conditions().size(), c.conditions.size());
    engine::Destroy(object);
    h.Frame();
  }
}

TEST_F(UnlockCtrlTest, OnlyLiveConditionsOfTheSameObjectCount) {
  // Enabling is used because it evaluates again at each enabling, which gives this test its second
  // verdict.
  TestUnlock* unlock = Build(UnlockCtrl::TypeCheck::Enabling, {true});
  auto* unmet = object->AddComponent<Switch>();
  unmet->met = false;
  object->AddComponent<BaseCondition>();  // always met
  auto* child = engine::GameObject::Create("Child");
  child->transform().SetParent(&object->transform());
  child->AddComponent<Switch>()->met = false;  // not this object's
  object->SetActive(true);
  // The met switch, the unmet one and the BaseCondition make three. The child's switch is unmet
  // too, so the false verdict alone would not show that it is left out; the count does.
  EXPECT_EQ(unlock->Conditions().size(), 3u);
  EXPECT_EQ(unlock->verdicts, std::vector<bool>{false});
  engine::Destroy(unmet);
  // The destroyed condition is gone after this frame. Re-enabling then evaluates the two that are
  // left, both met, and adds true after the earlier false.
  h.Frame();
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(unlock->Conditions().size(), 2u);
  EXPECT_EQ(unlock->verdicts, (std::vector<bool>{false, true}));
}

}  // namespace
