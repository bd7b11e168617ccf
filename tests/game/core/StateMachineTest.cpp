// The string-keyed state machine: start order, transitions, registration rules, parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/core/BaseStateMachine.h"
#include "game/core/StateSO.h"

namespace {

// Runs the state machine with states that write each call to one shared list, so the order of
// calls can be compared as a whole. States are components on the machine's object or its children;
// the first frame collects them and enters the default, and each update then returns the name of
// the state to be in. The list outlives the tests, so the fixture clears it before each one. The
// last test reads state parameters without a machine.
std::vector<std::string> g_log;

// Being a script as well as an IState lets the machine find it among the components of its object.
struct TestState : engine::Script, IState {
  std::string name;
  std::string next;  // what OnUpdate returns; empty: stay
  std::string StateName() const override { return name; }
  std::vector<std::string> CrossStates() const override { return {}; }
  std::vector<std::string> NextStates() const override { return {}; }
  void OnEnter() override { g_log.push_back(name + ".Enter"); }
  void OnExit() override { g_log.push_back(name + ".Exit"); }
  std::string OnUpdate(float) override {
    g_log.push_back(name + ".Update");
    return next.empty() ? name : next;
  }
  bool IsSuitable() override { return true; }
};

class StateMachine : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  TestState* AddState(engine::GameObject* go, const std::string& name) {
    auto* s = go->AddComponent<TestState>();
    // The name is set after the component is added, which is early enough because states are
    // collected by name only when the first frame starts the machine.
    s->name = name;
    return s;
  }
  engine::testing::Harness h;
};

TEST_F(StateMachine, StartExitsThenEntersTheDefaultAndTransitionsOncePerFrame) {
  auto* go = engine::GameObject::Create("Char");
  auto* machine = go->AddComponent<BaseStateMachine>();
  machine->m_DefaultState = "A";
  auto* a = AddState(go, "A");
  AddState(engine::GameObject::Create("Child", go), "B");
  auto* hidden = engine::GameObject::Create("Hidden", go);
  // Must be inactive before the first frame: only states on active objects are collected, so "C"
  // stays unknown.
  hidden->SetActive(false);
  AddState(hidden, "C");
  a->next = "B";
  h.Frame();
  // Start (A exits and enters), then this frame's update moves to B.
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.Exit", "A.Enter", "A.Update", "A.Exit", "B.Enter"}));
  h.Frame();
  EXPECT_EQ(g_log.back(), "B.Update");
  EXPECT_EQ(machine->GetState("C"), nullptr);  // on an inactive child at start
  machine->ChangeState("Nowhere");
  // Cleared after the change, so an exit logged by ChangeState itself would not count; only the
  // two idle frames are checked.
  g_log.clear();
  h.Frames(2);
  EXPECT_TRUE(g_log.empty());  // idles without a registered state
}

TEST_F(StateMachine, NoStatesWarnsAndDuplicateNamesFailTheStart) {
  auto* lonely = engine::GameObject::Create("Lonely")->AddComponent<BaseStateMachine>();
  auto* go = engine::GameObject::Create("Dup");
  auto* dup = go->AddComponent<BaseStateMachine>();
  dup->m_DefaultState = "A";
  AddState(go, "A");
  AddState(go, "A");
  h.Frame();
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "No states found"));
  // Without states the machine warns and does not count as started.
  EXPECT_FALSE(lonely->started());
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "An item with the same key has already been added"));
  // The duplicate name stops the start before the default state is entered, so not even "A" logs a
  // call.
  EXPECT_TRUE(g_log.empty());
}

struct Mood {
  int hunger = 4;
};
void from_json(const nlohmann::json& j, Mood& m) { m.hunger = j.value("hunger", 4); }

TEST_F(StateMachine, StateParametersReadAsJsonWithDefaults) {
  StateSO so;
  // Each value is JSON text inside a JSON string and is parsed a second time, into the requested
  // type; that is how "mood" gives 9.
  from_json(nlohmann::json::parse(R"({"StateName": "Think",
      "Parameters": [{"key": "mood", "value": "{\"hunger\": 9}"}, {"key": "empty", "value": ""}]})"),
            so);
  EXPECT_EQ(so.StateName, "Think");
  EXPECT_EQ(so.GetParameter<Mood>("mood").hunger, 9);
  // A missing key and an empty text both give a default Mood with hunger 4, so callers cannot tell
  // them apart.
  EXPECT_EQ(so.GetParameter<Mood>("absent").hunger, 4);
  EXPECT_EQ(so.GetParameter<Mood>("empty").hunger, 4);
}

}  // namespace
