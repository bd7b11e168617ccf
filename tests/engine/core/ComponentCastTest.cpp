// As<T>: the cast kept per dynamic type gives dynamic_cast's answer for every type, including
// interfaces at an offset inside the object and types that share a base.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentCast.h"
#include "engine/core/Script.h"
#include "engine/testing/Harness.h"

namespace {

class Sized {
 public:
  virtual ~Sized() = default;
  virtual int size() const = 0;
};

class Other {
 public:
  virtual ~Other() = default;
};

// The interfaces after a base with data, so each lies at its own offset from the component.
class Box : public engine::Script, public Other, public Sized {
 public:
  std::string label = "box";
  int size() const override { return 3; }
};

class BigBox : public Box {
 public:
  double extra[4] = {};
  int size() const override { return 7; }
};

class Plain : public engine::Script {};

}  // namespace

TEST(ComponentCast, AnswersAsDynamicCastForEveryTypeEachTimeItIsAsked) {
  engine::testing::Harness h;
  engine::GameObject* go = engine::GameObject::Create("holder");
  engine::Component* box = go->AddComponent<Box>();
  engine::Component* otherBox = go->AddComponent<Box>();
  engine::Component* big = go->AddComponent<BigBox>();
  engine::Component* plain = go->AddComponent<Plain>();

  for (int round = 0; round < 2; ++round) {  // the second round answers from the kept offsets
    SCOPED_TRACE(round);
    for (engine::Component* c : {box, otherBox, big, plain}) {
      EXPECT_EQ(engine::As<Sized>(c), dynamic_cast<Sized*>(c));
      EXPECT_EQ(engine::As<Other>(c), dynamic_cast<Other*>(c));
      EXPECT_EQ(engine::As<Box>(c), dynamic_cast<Box*>(c));
      EXPECT_EQ(engine::As<engine::Behaviour>(c), dynamic_cast<engine::Behaviour*>(c));
      const engine::Component* constant = c;
      EXPECT_EQ(engine::As<Sized>(constant), dynamic_cast<const Sized*>(constant));
    }
    ASSERT_NE(engine::As<Sized>(box), nullptr);
    EXPECT_NE(static_cast<void*>(engine::As<Sized>(box)), static_cast<void*>(box)) << "not at the start";
    EXPECT_EQ(engine::As<Sized>(box)->size(), 3);
    EXPECT_EQ(engine::As<Sized>(big)->size(), 7);
    EXPECT_EQ(engine::As<Box>(big)->label, "box");
  }
  EXPECT_EQ(engine::As<Sized>(static_cast<engine::Component*>(nullptr)), nullptr);
}
