// Collection, random, spring and parameter-table helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/core/ArrayUtils.h"
#include "game/core/DictionaryParser.h"
#include "game/core/GameObjectUtils.h"
#include "game/core/RandomUtils.h"
#include "game/core/SpringUtils.h"
#include "game/core/VectorUtils.h"

namespace {

// Covers the small helpers for random picks, arrays, vectors, springs, parameter tables and object
// searches, mostly by comparing results with short tables of cases. Tests that draw random numbers
// or build objects open a harness first; the others call the functions directly. Random results
// are checked by what must hold for every draw or by wide margins, not by a fixed sequence.
TEST(RandomUtils, PicksWithExclusions) {
  engine::testing::Harness h;
  std::vector<std::string> names{"a", "b", "c"};
  // When everything is excluded the result is an empty string, not an error.
  EXPECT_EQ(RandomUtils::Random(names, names), "");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomUtils::Random(names, {"a", "c"}), "b");
  std::vector<int> seen(3);
  // The values 0 to 2 serve as indexes into the counters. About 100 hits are expected for each, so
  // the bound of 50 leaves ample room for chance.
  for (int i = 0; i < 300; ++i) ++seen[static_cast<size_t>(RandomUtils::Random(std::vector<int>{0, 1, 2}))];
  for (int n : seen) EXPECT_GT(n, 50);
}

TEST(RandomUtils, SelectProbabilityIndexSkipsZeroWeights) {
  engine::testing::Harness h;
  for (int i = 0; i < 100; ++i) {
    int idx = RandomUtils::SelectProbabilityIndex({0, 0, 5});
    // Index 0 or 1 would mean that a zero weight was drawn; -1, the answer when nothing is
    // selected, is accepted here as well.
    EXPECT_TRUE(idx == 2 || idx == -1);
  }
  EXPECT_EQ(RandomUtils::SelectProbabilityIndex({0, 0}), -1);
  EXPECT_EQ(RandomUtils::SelectProbabilityIndex({}), -1);
}

TEST(ArrayUtils, CyclicSteppingAndCopyOnEdit) {
  std::vector<std::string> langs{"English", "Vietnamese", "Thai"};
  int index = 2;
  // The index is changed by the call: 2 wraps to 0 going forward, and 0 wraps back to 2 below.
  EXPECT_EQ(ArrayUtils::GetNext(langs, index), "English");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(ArrayUtils::GetPrevious(langs, index), "Thai");
  EXPECT_EQ(index, 2);

  std::vector<int> one{7};
  ArrayUtils::RemoveAt(one, 0);
  EXPECT_TRUE(one.empty());
  std::vector<int> three{1, 2, 3};
  try {
    // An index equal to the size is already out of range. FAIL runs only if no exception is
    // thrown.
    ArrayUtils::RemoveAt(three, 3);
    FAIL() << "expected an out-of-range error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Index is out of range.");
  }
  ArrayUtils::InsertLast(three, 4);
  EXPECT_EQ(three, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ArrayUtils::IndexOf(three, 3), 2);
  EXPECT_EQ(ArrayUtils::IndexOf(three, 9), -1);
}

TEST(ArrayUtils, ShuffleKeepsTheInputAndPermutes) {
  engine::testing::Harness h;
  std::vector<int> in{1, 2, 3, 4, 5, 6};
  auto out = ArrayUtils::Shuffle(in);
  EXPECT_EQ(in, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Sorting shows that no element was lost or doubled. A changed order is not required, since a
  // shuffle may return the input order.
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, in);
}

TEST(ArrayUtils, ValueRangeTable) {
  std::vector<float> steps{10, 20, 30};
  struct Case {
    // The pair is the last step at or below the value and the one after it, so 20 gives 20 and 30.
    // Outside the steps both ends are the nearest step: 5 gives 10 twice and 35 gives 30 twice.
    float value, min, max;
  } cases[] = {{5, 10, 10}, {20, 20, 30}, {25, 20, 30}, {35, 30, 30}};
  for (const auto& c : cases) {
    auto [lo, hi] = ArrayUtils::GetValueRange(steps, c.value);
    EXPECT_EQ(lo, c.min) << c.value;
    EXPECT_EQ(hi, c.max) << c.value;
  }
}

TEST(VectorUtils, MinimumIsTestedFirst) {
  auto v = VectorUtils::ClampVector2({-5, 50}, {0, 0}, {10, 10});
  EXPECT_EQ(v, engine::Vector2(0, 10));
  // For x, 5 is below the minimum 6, so 6 is returned although the maximum is 1; y is cut to 1 and
  // z stays 5.
  auto w = VectorUtils::ClampVector3({5, 5, 5}, {6, 0, 0}, {1, 1, 9});  // min above max: min wins
  EXPECT_EQ(w, engine::Vector3(6, 1, 5));
}

// Moves a resting spring from 0 towards 1 for 600 steps of 1/60 second, 10 seconds in all. The
// coefficients depend only on step, frequency and damping, so they are computed once. The highest
// position goes to maxPos, which must not be null.
float Simulate(float omega, float zeta, float* maxPos) {
  SpringUtils::tDampedSpringMotionParams p;
  SpringUtils::CalcDampedSpringMotionParams(p, 1.0f / 60.0f, omega, zeta);
  float pos = 0.0f, vel = 0.0f;
  *maxPos = 0.0f;
  for (int i = 0; i < 600; ++i) {
    SpringUtils::UpdateDampedSpringMotion(pos, vel, 1.0f, p);
    *maxPos = std::max(*maxPos, pos);
  }
  return pos;
}

TEST(SpringUtils, DampingBranchesSettleAsTheAnalyticSolution) {
  float peak;
  EXPECT_NEAR(Simulate(15.0f, 0.5f, &peak), 1.0f, 1e-4);
  // Under-damped overshoot: 1 + exp(-pi * z / sqrt(1 - z^2)) = 1.1630 for z = 0.5.
  EXPECT_NEAR(peak, 1.1630f, 2e-3);
  EXPECT_NEAR(Simulate(15.0f, 1.0f, &peak), 1.0f, 1e-4);
  // At or above critical damping the spring must not pass its target; the small margin is for
  // float rounding.
  EXPECT_LE(peak, 1.0f + 1e-5);
  EXPECT_NEAR(Simulate(15.0f, 2.0f, &peak), 1.0f, 1e-3);
  EXPECT_LE(peak, 1.0f + 1e-5);
  // With zero frequency nothing pulls the spring, so it stays where it started.
  EXPECT_EQ(Simulate(0.0f, 0.5f, &peak), 0.0f);
  // Critically damped closed form after 0.1 s: 1 - (1 + w t) e^(-w t), w = 15.
  SpringUtils::tDampedSpringMotionParams p;
  // One large step must land where the formula does: w t = 15 * 0.1 = 1.5, which gives 1 - 2.5
  // e^-1.5, about 0.442.
  SpringUtils::CalcDampedSpringMotionParams(p, 0.1f, 15.0f, 1.0f);
  float pos = 0.0f, vel = 0.0f;
  SpringUtils::UpdateDampedSpringMotion(pos, vel, 1.0f, p);
  EXPECT_NEAR(pos, 1.0f - 2.5f * std::exp(-1.5f), 1e-5);
}

struct Thought {
  int count = 0;
  bool show = false;
  std::string word;
};
// Missing keys fall back to the same defaults as the struct, so a partial table still parses.
void from_json(const nlohmann::json& j, Thought& t) {
  t.count = j.value("count", 0);
  t.show = j.value("show", false);
  t.word = j.value("word", std::string());
}

TEST(DictionaryParser, NumbersAndBooleansUnquotedWordsQuoted) {
  DictionaryParser::Table table{{"count", "3"}, {"show", "True"}, {"word", "hungry"}};
  // "True" becomes the lower-case JSON true, and only the word keeps its quotes.
  EXPECT_EQ(DictionaryParser::ToJson(table), R"({"count": 3,"show": true,"word": "hungry"})");
  Thought t = DictionaryParser::Parse<Thought>(table);
  EXPECT_EQ(t.count, 3);
  EXPECT_TRUE(t.show);
  EXPECT_EQ(t.word, "hungry");
  EXPECT_EQ(DictionaryParser::ToJson({}), "{}");
  // The whole text must be a number: outer white space, one sign and a bare dot next to digits are
  // accepted, but an exponent without digits, hex, inf or a second word is not. Size does not
  // matter, so 99999999999 passes although it does not fit an int.
  struct Case {
    const char* text;
    bool number;
  } cases[] = {{"12", true},          {" -1.5e3 ", true}, {".5", true},   {"1e", false}, {"abc", false},
               {"99999999999", true}, {"0x10", false},    {"inf", false}, {"5.", true},  {"\t+7\n", true},
               {"1E+5", true},        {".", false},       {"+", false},   {"", false},   {"1 2", false},
               {"1.5 x", false},      {"1e5.0", false},   {"--1", false}};
  for (const auto& c : cases) EXPECT_EQ(DictionaryParser::IsNumber(c.text), c.number) << c.text;
}

// Every text that reads as a number comes out as a JSON number the reader accepts.
TEST(DictionaryParser, NumbersInOtherFormsComeOutAsJsonNumbers) {
  // JSON allows no plus sign, leading zeros or bare dot, so such texts are rewritten: "007"
  // becomes 7 and " -.5e3 " becomes -500.0. Texts that are already valid, such as "1.5E+2", keep
  // their spelling.
  struct Case {
    const char* text;
    const char* json;
  } cases[] = {{"+5", "5"},          {".5", "0.5"},
               {"5.", "5.0"},        {" -.5e3 ", "-500.0"},
               {"007", "7"},         {"-0", "-0"},
               {"1.5E+2", "1.5E+2"}, {"+99999999999", "99999999999"},
               {"12", "12"},         {"-1.25e-3", "-1.25e-3"}};
  for (const auto& c : cases) {
    const std::string text = DictionaryParser::ToJson({{"count", c.text}});
    EXPECT_EQ(text, std::string(R"({"count": )") + c.json + "}") << c.text;
    // With exceptions turned off, parse marks bad text as discarded, so a failure names the text
    // instead of throwing.
    EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << text;
  }
  EXPECT_EQ(DictionaryParser::Parse<Thought>({{"count", "+5"}}).count, 5);
}

TEST(GameObjectUtils, DepthFirstSearches) {
  engine::testing::Harness h;
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A", root);
  auto* a1 = engine::GameObject::Create("Target", a);
  auto* b = engine::GameObject::Create("Target", root);
  a1->SetTag("Pet");
  b->SetTag("Pet");
  // The search finishes the branch under A before it looks at A's sibling, so the deeper "Target"
  // wins over the one directly under the root.
  EXPECT_EQ(GameObjectUtils::FindObjectByName(root, "Target"), a1);
  EXPECT_EQ(GameObjectUtils::FindObjectByTag(root, "Pet"), a1);
  root->SetTag("Home");
  EXPECT_EQ(GameObjectUtils::FindParentByTag(a1, "Home"), root);
  // The search starts at the object itself, so an object that has the tag is its own answer.
  EXPECT_EQ(GameObjectUtils::FindParentByTag(a1, "Pet"), a1);
  // Counts direct children only: A and the second "Target", not the one inside A.
  EXPECT_EQ(GameObjectUtils::GetChildren(root).size(), 2u);
}

}  // namespace
