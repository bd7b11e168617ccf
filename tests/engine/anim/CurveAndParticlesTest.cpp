// Animation curves (Hermite evaluation, wrap modes, JSON) and particle systems' lifetimes.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Checks curve values against results worked out by hand, then follows particle systems through
// emission, death and clearing. The curve tests need no engine: they build keys directly or from
// JSON and compare Evaluate with a table. The particle tests share a fixture whose Make gives a
// system with a 1 s duration and a 0.5 s particle lifetime, and the harness moves time to points
// on either side of those limits.
TEST(AnimationCurve, EvaluatesTheHermiteSplineBetweenKeys) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve bump({{0, 0, 0, 2}, {1, 0, -2, 0}});  // p(s) = 2s - 2s^2
  // Flat tangents make each half an ease: at 0.25 it is 3 x 0.0625 - 2 x 0.015625 = 0.15625.
  AnimationCurve hill({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
  // An infinite tangent turns the segment into a step, which holds 1 up to the next key and reads
  // 5 exactly on it.
  AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
  struct Case {
    const AnimationCurve* curve;
    float t;
    float expected;
  };
  const Case cases[] = {
      {nullptr, 0.5f, 1.0f},  // Linear(0, 0, 1, 2), filled below
      {&bump, 0.25f, 0.375f}, {&bump, 0.5f, 0.5f}, {&bump, 1.0f, 0.0f},  {&hill, 0.25f, 0.15625f},
      {&hill, 1.0f, 1.0f},    {&hill, 1.5f, 0.5f}, {&step, 0.99f, 1.0f}, {&step, 1.0f, 5.0f},
  };
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 2);
  for (const Case& c : cases) {
    const AnimationCurve& curve = c.curve ? *c.curve : linear;
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5) << "t=" << c.t;
  }
  // Over a span of 2, time 0.5 is a quarter of the way, hence the same 0.15625 as the hill at
  // 0.25.
  EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f, 1e-5);
  // With no keys the value is 0; with a single key its value holds at other times too.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
  EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-1), 7.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  struct Case {
    WrapMode pre, post;
    float t;
    float expected;
  };
  // The keys span 0 to 1 with value equal to time, so the result shows the wrapped time: 1.25
  // loops to 0.25 but bounces back to 0.75, and -0.25 loops to 0.75 but bounces to 0.25.
  for (Case c : {Case{WrapMode::ClampForever, WrapMode::ClampForever, 3.0f, 1.0f},
                 Case{WrapMode::ClampForever, WrapMode::ClampForever, -1.0f, 0.0f},
                 Case{WrapMode::ClampForever, WrapMode::Loop, 1.25f, 0.25f},
                 Case{WrapMode::ClampForever, WrapMode::PingPong, 1.25f, 0.75f},
                 Case{WrapMode::Loop, WrapMode::ClampForever, -0.25f, 0.75f},
                 Case{WrapMode::PingPong, WrapMode::ClampForever, -0.25f, 0.25f}}) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.preWrapMode = c.pre;
    curve.postWrapMode = c.post;
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5) << "t=" << c.t;
  }
}

TEST(AnimationCurve, AddsKeysInOrderAndRoundTripsThroughJson) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  // The returned index is the place after sorting, so an earlier key added second also gets 0.
  EXPECT_EQ(curve.AddKey(0, 5), 0);
  EXPECT_EQ(curve.AddKey(1, 3), -1);  // a key at that time exists
  curve.postWrapMode = WrapMode::PingPong;
  nlohmann::json j = curve;
  AnimationCurve back = j.get<AnimationCurve>();
  EXPECT_EQ(back.keys, curve.keys);
  EXPECT_EQ(back.postWrapMode, WrapMode::PingPong);
  EXPECT_EQ(j.at("postWrapMode"), "PingPong");

  // A key may leave out its tangents, which are then 0.
  auto compact =
      nlohmann::json::parse(R"({"keys": [[1, 2, 0, 0], [0, 1]], "preWrapMode": "Loop"})").get<AnimationCurve>();
  EXPECT_EQ(compact.keys.front(), (Keyframe{0, 1, 0, 0}));  // sorted by time
  EXPECT_EQ(compact.preWrapMode, WrapMode::Loop);
  EXPECT_THROW(nlohmann::json::parse(R"({"postWrapMode": "Bounce"})").get<AnimationCurve>(), std::invalid_argument);
}

class ParticleTest : public ::testing::Test {
 protected:
  engine::testing::Harness harness;
  ParticleSystem* Make(bool playOnAwake) {
    GameObject* go = GameObject::Create("Effect");
    // Kept inactive while the fields are set, so that playOnAwake and the rest are in place when
    // activation wakes the system.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    ps->looping = false;
    ps->playOnAwake = playOnAwake;
    ps->emission.rateOverTime = 10;
    go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleTest, AOneShotSystemIsAliveWhileEmittingAndUntilItsLastParticleDies) {
  ParticleSystem* ps = Make(true);
  EXPECT_TRUE(ps->IsAlive());
  harness.Seconds(0.5f);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_GT(ps->particleCount(), 0);
  // A particle born just before 1 s lives until almost 1.5 s, so 1.2 s falls after emission but
  // before the last death, and 1.6 s after both.
  harness.Seconds(0.7f);  // 1.2 s: emission over, the last particles still live
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_GT(ps->particleCount(), 0);
  harness.Seconds(0.4f);  // 1.6 s
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PlayStopClearAndBursts) {
  ParticleSystem* ps = Make(false);
  EXPECT_FALSE(ps->IsAlive());
  ps->emission.burstCount = 3;
  ps->emission.rateOverTime = 0;
  ps->looping = true;
  ps->Play();
  // The first burst is emitted inside Play itself, before a frame has run.
  EXPECT_EQ(ps->particleCount(), 3);
  harness.Seconds(1.1f);  // the next cycle bursts again; the first three have died
  EXPECT_EQ(ps->particleCount(), 3);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->IsAlive());  // still emitting
  // At 2.1 s in all, the burst from 2.0 s is still young, so stopping here leaves live particles.
  harness.Seconds(1.0f);
  ps->Stop();
  EXPECT_TRUE(ps->IsAlive());  // stopped emitting, particles left
  harness.Seconds(0.6f);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, AParentIsAliveWhileAChildIs) {
  ParticleSystem* parent = Make(false);
  GameObject* child = GameObject::Create("Spark", &parent->gameObject());
  auto* spark = child->AddComponent<ParticleSystem>();
  spark->playOnAwake = false;
  spark->startLifetime = 2;
  spark->looping = false;
  spark->duration = 0.1f;
  parent->Play();  // with children
  harness.Seconds(1.5f);
  // Passing false asks about the parent alone, whose particles are gone by 1.5 s; the spark's live
  // for 2 s.
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());
}

}  // namespace
