// The event bus: set semantics, deferred removal, exceptions, the typed bus.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/testing/Harness.h"
#include "game/core/Observer.h"
#include "game/core/ObserverEvents.h"
#include "game/core/ObserverTopic.h"

namespace {

using Qo::Observer;
using Qo::ObserverCallback;

// Writes each call as "name:value" into a log that several listeners share, which makes the
// delivery order visible. The log is not owned and has to outlive the listener. The two flags make
// it remove handlers from inside a delivery.
struct Listener {
  Listener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  std::vector<std::string>* log;
  std::string name;
  // The handler to take out when removeOther is set. It must equal the one registered, so it is
  // built from the same object and method.
  ObserverCallback other;
  bool removeSelf = false;
  bool removeOther = false;
  void OnLevel(const std::any& data) {
    // The payload must hold exactly an int, or any_cast throws. The entry is written before any
    // removal, so the log shows the call even for a listener that removes itself.
    log->push_back(name + ":" + std::to_string(std::any_cast<int>(data)));
    // Builds a new callback instead of keeping the registered one, which works because callbacks
    // compare by object and method.
    if (removeSelf)
      Observer::Instance().RemoveObserver(ObserverTopic::OnLvUp, ObserverCallback(this, &Listener::OnLevel));
    if (removeOther) Observer::Instance().RemoveObserver(ObserverTopic::OnLvUp, other);
  }
  void Throw(const std::any&) { throw std::runtime_error("listener failed"); }
};

class Bus : public ::testing::Test {
 protected:
  engine::testing::Harness h;
  // Members are initialised in declaration order, so the Harness above exists before the bus is
  // first asked for.
  Observer& bus = Observer::Instance();
  std::vector<std::string> log;
};

TEST_F(Bus, AHandlerBuiltTwiceIsStoredOnceAndRemovedByRebuilding) {
  Listener a{&log, "a"};
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&a, &Listener::OnLevel));
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&a, &Listener::OnLevel));
  bus.NotifyWithData(ObserverTopic::OnLvUp, 3);
  // One entry for two registrations: the second equals the first and is not stored again.
  EXPECT_EQ(log, std::vector<std::string>{"a:3"});
  bus.RemoveObserver(ObserverTopic::OnLvUp, ObserverCallback(&a, &Listener::OnLevel));
  bus.NotifyWithData(ObserverTopic::OnLvUp, 4);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(bus.HasTopic(ObserverTopic::OnLvUp));  // the set stays, empty
}

// a runs first and asks to remove itself and b while the topic is being delivered. Both removals
// wait, so b still receives 5. Once the delivery ends they are applied, the count drops to 0 and 6
// reaches no one.
TEST_F(Bus, RemovalsDuringDeliveryTakeEffectWhenItEnds) {
  Listener a{&log, "a"}, b{&log, "b"};
  a.removeSelf = true;
  a.removeOther = true;
  a.other = ObserverCallback(&b, &Listener::OnLevel);
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&a, &Listener::OnLevel));
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&b, &Listener::OnLevel));
  bus.NotifyWithData(ObserverTopic::OnLvUp, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"a:5", "b:5"}));  // b, later in the set, still called
  EXPECT_EQ(bus.HandlerCount(ObserverTopic::OnLvUp), 0u);
  bus.NotifyWithData(ObserverTopic::OnLvUp, 6);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Bus, UnknownTopicsDoNothingAndCreateNoEntry) {
  Listener a{&log, "a"};
  bus.Notify("Nobody");
  bus.RemoveObserver("Nobody", ObserverCallback(&a, &Listener::OnLevel));
  // Neither notifying nor removing may insert the topic while looking it up, or mistyped names
  // would pile up as empty entries.
  EXPECT_FALSE(bus.HasTopic("Nobody"));
}

// Handlers run here in the order they were added: a logs and queues its own removal, thrower
// raises, and b is not reached for value 1. The exception goes on to the caller of NotifyWithData.
TEST_F(Bus, AThrowingHandlerEndsTheDeliveryButLeavesTheTopicUsable) {
  Listener a{&log, "a"}, thrower{&log, "t"}, b{&log, "b"};
  a.removeSelf = true;
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&a, &Listener::OnLevel));
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&thrower, &Listener::Throw));
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(&b, &Listener::OnLevel));
  EXPECT_THROW(bus.NotifyWithData(ObserverTopic::OnLvUp, 1), std::runtime_error);
  EXPECT_EQ(log, std::vector<std::string>{"a:1"});
  // Not left "in delivery": a's queued removal applied, and a later removal is immediate.
  EXPECT_EQ(bus.HandlerCount(ObserverTopic::OnLvUp), 2u);
  bus.RemoveObserver(ObserverTopic::OnLvUp, ObserverCallback(&thrower, &Listener::Throw));
  // Drops at once because no delivery is running; a topic still marked as busy would have queued
  // this removal and kept the count at 2.
  EXPECT_EQ(bus.HandlerCount(ObserverTopic::OnLvUp), 1u);
  bus.NotifyWithData(ObserverTopic::OnLvUp, 2);
  EXPECT_EQ(log.back(), "b:2");
}

// A listener that is an engine component, so the bus can find its object destroyed without any
// call to RemoveObserver.
struct Badge : engine::Script {
  int calls = 0;
  void OnLevel(const std::any&) { ++calls; }
};

TEST_F(Bus, HandlersOfDestroyedComponentsAreSkipped) {
  auto* badge = engine::GameObject::Create("Badge")->AddComponent<Badge>();
  bus.AddObserver(ObserverTopic::OnLvUp, ObserverCallback(badge, &Badge::OnLevel));
  bus.NotifyWithData(ObserverTopic::OnLvUp, 1);
  EXPECT_EQ(badge->calls, 1);
  // The handler is left registered on purpose. badge must not be read after this line, so the
  // second delivery has no value to check, only that it comes back.
  engine::DestroyImmediate(&badge->gameObject());
  bus.NotifyWithData(ObserverTopic::OnLvUp, 2);  // no call into freed memory
}

// Explicit values, because the warnings print the key as a number: 1 for Coin and 2 for Gem.
enum class Kind { Coin = 1, Gem = 2 };
// The two methods add different amounts, so the sum tells which ran: for 5, Add and Twice give 5 +
// 10 = 15, while a doubled Add would give 20.
struct TypedListener {
  int sum = 0;
  void Add(int v) { sum += v; }
  void Twice(int v) { sum += 2 * v; }
};

TEST(ObserverEvents, NullHandlersAreCountedOnceAndUnknownKeysWarn) {
  engine::testing::Harness h;
  Qo::ObserverEvents<Kind, int> events;
  TypedListener t;
  using H = Qo::ObserverEvents<Kind, int>::Handler;
  // A handler with neither object nor function is accepted at registration and only noticed when
  // notifying.
  events.RegisterEvent(Kind::Coin, H());
  events.RegisterEvent(Kind::Coin, H(&t, &TypedListener::Add));
  events.RegisterEvent(Kind::Coin, H(&t, &TypedListener::Add));  // set semantics
  // Has an owner but no function. It differs from the empty handler above, so the set keeps both
  // and the warning counts 2.
  events.RegisterEvent(Kind::Coin, H::FromCallable(&events, nullptr));
  events.RegisterEvent(Kind::Coin, H(&t, &TypedListener::Twice));
  // The null entries are passed over, and the handler registered after them still runs.
  events.Notify(Kind::Coin, 5);
  EXPECT_EQ(t.sum, 15);
  // One warning for the whole delivery, carrying the count, and not one for each null.
  EXPECT_EQ(h.log().Texts(engine::LogLevel::Warning), std::vector<std::string>{"Event Type: 1 has 2 null!"});
  events.UnRegisterEvent(Kind::Gem, H(&t, &TypedListener::Add));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "Event Type: 2 is not exists!"));
  events.ClearType(Kind::Coin);
  events.Notify(Kind::Coin, 5);
  // Still 15: clearing the type removed its handlers, so the second notification added nothing.
  EXPECT_EQ(t.sum, 15);
}

}  // namespace
