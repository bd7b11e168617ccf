// Ease curves against values computed independently (double precision, closed forms).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// One ease with its expected curve. Column i is compared with the ease at t = 0.25 * i, so the
// order of the five numbers carries the meaning.
struct EaseRow {
  Ease ease;
  std::array<double, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// The tests below loop over this table, so a row added here is checked for its values, its exact
// end points and its name at once. The numbers are rounded to six decimals, for example OutQuad at
// 0.25 is 1 - 0.75 * 0.75 = 0.4375.
const std::vector<EaseRow> kTable = {
    {Ease::Linear, {0.000000, 0.250000, 0.500000, 0.750000, 1.000000}},
    {Ease::InSine, {0.000000, 0.076120, 0.292893, 0.617317, 1.000000}},
    {Ease::OutSine, {0.000000, 0.382683, 0.707107, 0.923880, 1.000000}},
    {Ease::InOutSine, {0.000000, 0.146447, 0.500000, 0.853553, 1.000000}},
    {Ease::InQuad, {0.000000, 0.062500, 0.250000, 0.562500, 1.000000}},
    {Ease::OutQuad, {0.000000, 0.437500, 0.750000, 0.937500, 1.000000}},
    {Ease::InOutQuad, {0.000000, 0.125000, 0.500000, 0.875000, 1.000000}},
    {Ease::InCubic, {0.000000, 0.015625, 0.125000, 0.421875, 1.000000}},
    {Ease::OutCubic, {0.000000, 0.578125, 0.875000, 0.984375, 1.000000}},
    {Ease::InOutCubic, {0.000000, 0.062500, 0.500000, 0.937500, 1.000000}},
    {Ease::InQuart, {0.000000, 0.003906, 0.062500, 0.316406, 1.000000}},
    {Ease::OutQuart, {0.000000, 0.683594, 0.937500, 0.996094, 1.000000}},
    {Ease::InOutQuart, {0.000000, 0.031250, 0.500000, 0.968750, 1.000000}},
    {Ease::InQuint, {0.000000, 0.000977, 0.031250, 0.237305, 1.000000}},
    {Ease::OutQuint, {0.000000, 0.762695, 0.968750, 0.999023, 1.000000}},
    {Ease::InOutQuint, {0.000000, 0.015625, 0.500000, 0.984375, 1.000000}},
    {Ease::InExpo, {0.000000, 0.005524, 0.031250, 0.176777, 1.000000}},
    {Ease::OutExpo, {0.000000, 0.823223, 0.968750, 0.994476, 1.000000}},
    {Ease::InOutExpo, {0.000000, 0.015625, 0.500000, 0.984375, 1.000000}},
    {Ease::InCirc, {0.000000, 0.031754, 0.133975, 0.338562, 1.000000}},
    {Ease::OutCirc, {0.000000, 0.661438, 0.866025, 0.968246, 1.000000}},
    {Ease::InOutCirc, {0.000000, 0.066987, 0.500000, 0.933013, 1.000000}},
    {Ease::InBack, {0.000000, -0.064137, -0.087698, 0.182590, 1.000000}},
    {Ease::OutBack, {0.000000, 0.817410, 1.087697, 1.064137, 1.000000}},
    {Ease::InOutBack, {0.000000, -0.099682, 0.500000, 1.099682, 1.000000}},
    {Ease::InElastic, {0.000000, -0.005524, -0.015625, 0.088388, 1.000000}},
    {Ease::OutElastic, {0.000000, 0.911612, 1.015625, 1.005524, 1.000000}},
    {Ease::InOutElastic, {0.000000, 0.011969, 0.500000, 0.988031, 1.000000}},
    {Ease::InBounce, {0.000000, 0.027344, 0.234375, 0.527344, 1.000000}},
    {Ease::OutBounce, {0.000000, 0.472656, 0.765625, 0.972656, 1.000000}},
    {Ease::InOutBounce, {0.000000, 0.117188, 0.500000, 0.882812, 1.000000}},
};

TEST(Ease, MatchesIndependentValuesAtQuarterSteps) {
  // The loops pass on whatever rows exist, so a dropped row would go unnoticed without this count.
  // Adding an ease means adding a row and raising the number.
  ASSERT_EQ(kTable.size(), 31u);  // every ease of the set
  for (const auto& row : kTable) {
    for (int i = 0; i < 5; ++i) {
      // Multiples of 0.25 are exact in binary, so the float input adds no error of its own.
      const float t = 0.25f * static_cast<float>(i);
      // Rounding to six decimals puts a table value off by up to 5e-7; the tolerance of 2e-6
      // covers that and leaves room for float arithmetic.
      EXPECT_NEAR(engine::EaseValue(row.ease, t), row.at[i], 2e-6) << engine::EaseName(row.ease) << " at t = " << t;
    }
  }
}

TEST(Ease, EndPointsAreExact) {
  for (const auto& row : kTable) {
    // Compared without tolerance, since a tween has to begin and end on its given values. This is
    // not free for each curve: 2^(10t - 10), which matches the InExpo row, would give about
    // 0.00098 at t = 0.
    EXPECT_EQ(engine::EaseValue(row.ease, 0.0f), 0.0f) << engine::EaseName(row.ease);
    EXPECT_EQ(engine::EaseValue(row.ease, 1.0f), 1.0f) << engine::EaseName(row.ease);
  }
}

// Back overshoots by about 10% with the 1.70158 constant; elastic rings past both ends;
// every other ease stays within [0, 1].
TEST(Ease, OvershootOnlyWhereTheCurveIsMeantTo) {
  // Samples the curve at 1001 points and returns its lowest and highest value. Both start from the
  // unit range, so a curve that stays inside it gives exactly {0, 1}.
  auto extremes = [](Ease e) {
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i <= 1000; ++i) {
      const float v = engine::EaseValue(e, static_cast<float>(i) / 1000.0f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return std::pair{lo, hi};
  };
  // The curve is flat around its peak, so a grid of 0.001 misses the true maximum by far less than
  // the tolerance.
  EXPECT_NEAR(extremes(Ease::OutBack).second, 1.100004, 1e-4);  // the 10% overshoot of s = 1.70158
  // InBack is OutBack turned around, InBack(t) = 1 - OutBack(1 - t), so its lowest point is 1 -
  // 1.100004.
  EXPECT_NEAR(extremes(Ease::InBack).first, -0.100004, 1e-4);
  EXPECT_LT(extremes(Ease::OutElastic).first, 1.0f);
  // The quarter steps of the table reach only 1.015625 for this curve; the higher peak shows up on
  // the fine grid alone.
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.03f);
  for (Ease e : {Ease::Linear, Ease::InOutSine, Ease::OutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::OutBounce}) {
    auto [lo, hi] = extremes(e);
    EXPECT_GE(lo, 0.0f) << engine::EaseName(e);
    // The upper bound leaves a little room for float rounding near 1, while the lower bound is
    // strict.
    EXPECT_LE(hi, 1.0f + 1e-6f) << engine::EaseName(e);
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
  // ParseEase gives an optional, and an empty one never equals an ease, so this also fails for a
  // name that is not recognised.
  for (const auto& row : kTable) EXPECT_EQ(engine::ParseEase(engine::EaseName(row.ease)), row.ease);
  EXPECT_EQ(engine::ParseEase("OutBack"), Ease::OutBack);
  // Matching is case-sensitive, and an unknown name gives an empty result rather than a default
  // ease.
  EXPECT_FALSE(engine::ParseEase("outback").has_value());
  EXPECT_FALSE(engine::ParseEase("").has_value());
}

}  // namespace
