// The sea: the weighted draw, the first school and the respawns, and the height, facing and
// leap rules of a launch.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SeaFixture.h"
#include "engine/core/Time.h"

namespace {

using sea::SeaTest;

// Compared with the text in the error log, and also used to recognise a draw that failed, so a new
// wording in the game has to be copied here.
constexpr const char* kNoData = "FishingEvent: no FishSO has a positive Rate; no creature is spawned";

// Half a turn about the y axis gives a quaternion whose y is 1 or -1. Both signs stand for the
// same rotation, so both count as turned.
bool Turned(const Fish* fish) {
  const float y = fish->RectTransform()->localRotation().y;
  return y == 1.0f || y == -1.0f;
}

// Weights 1 and 3 add up to 4, so a quarter of the draws should be tuna and three quarters squid.
// With 4000 draws the allowed 0.03 is more than four standard deviations.
TEST_F(SeaTest, TheDrawFollowsTheWeightsAndAZeroWeightIsNeverDrawn) {
  OnlyKinds({{"tuna", 1}, {"squid", 3}});
  std::map<std::string, int> drawn;
  for (int i = 0; i < 4000; ++i) drawn[Sea()->GetFishData()->Name]++;
  // Checked before the lookups below, because operator[] would add a missing name and change the
  // size.
  EXPECT_EQ(drawn.size(), 2u);  // every other kind weighs 0
  EXPECT_NEAR(drawn["tuna"] / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(drawn["squid"] / 4000.0, 0.75, 0.03);
}

TEST_F(SeaTest, WithoutAPositiveWeightNothingIsSpawnedAndThePoolObjectIsPutBack) {
  // The weights are removed before the sea opens, so that already the first spawn fails.
  OnlyKinds({});
  OpenSea();
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, kNoData));
  EXPECT_TRUE(Sea()->ListFish().empty());
  // A spawn takes its object from the pool before it draws a kind, so a failed draw must leave
  // that object inactive and ready for use.
  for (auto& pooled : Sea()->pooler->m_PooledObjects) EXPECT_FALSE(pooled->activeSelf());
}

// Seven spawns two seconds apart end at about 12 s. An eighth would come at about 14 s, so
// watching for 20 s also shows that the school stops.
TEST_F(SeaTest, TheFirstSchoolIsSevenCreaturesAboutTwoSecondsApart) {
  SetSpeeds(1);  // no swim ends during the test
  OpenSea();
  // The creature that is there right after the opening counts as the spawn at time 0.
  std::vector<float> spawns{0};
  std::size_t seen = Sea()->ListFish().size();
  ASSERT_EQ(seen, 1u);
  for (float t = 0; t < 20; t += 1.0f / 60) {
    harness.Frame();
    // Only growth of the list is recorded as a spawn.
    if (Sea()->ListFish().size() > seen) spawns.push_back(t);
    seen = Sea()->ListFish().size();
  }
  ASSERT_EQ(spawns.size(), 7u);
  for (std::size_t i = 1; i < spawns.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(spawns[i] - spawns[i - 1], 2.0f, 0.05f);
  }
}

// With nothing left to draw, each attempt logs an error, and the errors mark the times. The first
// comes after 2 s; the list then still ends on the same creature, so the next wait is 4 s and the
// second error falls at about 6 s. Another 4 s would pass the 9 s watched.
TEST_F(SeaTest, TheWaitDoublesWhenTheListEndsOnTheCreatureOfTheTimeBefore) {
  SetSpeeds(1);
  OpenSea();  // one creature; then nothing can be drawn, so the list still ends on it
  OnlyKinds({});
  // Errors from the opening must not count, since the loop compares against a count that starts at
  // zero.
  harness.log().Clear();
  std::vector<float> failures;
  std::size_t errors = 0;
  for (float t = 0; t < 9; t += 1.0f / 60) {
    harness.Frame();
    const std::size_t now = harness.log().Texts(engine::LogLevel::Error).size();
    if (now > errors) failures.push_back(t);
    errors = now;
  }
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NEAR(failures[0], 2.0f, 0.05f);
  EXPECT_NEAR(failures[1] - failures[0], 4.0f, 0.05f);
}

TEST_F(SeaTest, ASwimThatEndsIsReplacedThreeSecondsLaterOnlyWhileFishing) {
  for (bool fishing : {true, false}) {
    SCOPED_TRACE(fishing ? "fishing" : "gone to cook");
    const float width = Sea()->CanvasRectTransform()->rect().width;
    SetSpeeds(width + 300);  // one crossing takes 1 s
    OpenSea();
    Sea()->StopCoroutine(Sea()->fishSpawnCoroutine);  // the first creature only
    ASSERT_EQ(Swimming().size(), 1u);
    // Stops the fishing while the creature is still under way: its swim must end as usual, but
    // without a replacement.
    if (!fishing) Sea()->StopSpawnAndBG();
    // -1 means not seen yet; in the second round respawned has to keep it to the end.
    float ended = -1, respawned = -1;
    for (float t = 0; t < 6; t += 1.0f / 60) {
      harness.Frame();
      if (ended < 0 && Swimming().empty()) ended = t;
      if (ended >= 0 && respawned < 0 && !Swimming().empty()) respawned = t;
    }
    EXPECT_NEAR(ended, 1.0f, 0.05f);
    if (fishing) {
      EXPECT_NEAR(respawned - ended, 3.0f, 0.05f);
    } else {
      EXPECT_LT(respawned, 0);
    }
    // A respawn may still be waiting, so the coroutines are stopped before the sea is cleared for
    // the next round.
    Sea()->StopAllCoroutines();
    ClearSea();
  }
}

// Empties the sea as soon as it is open, so that each creature in it comes from a Launch in the
// test. y0 is the centre of the band in which creatures swim and h its height, so the band runs
// from y0 - h / 2 to y0 + h / 2.
class Launches : public SeaTest {
 protected:
  void SetUp() override {
    SeaTest::SetUp();
    SetSpeeds(10);
    OpenSea();
    Sea()->StopCoroutine(Sea()->fishSpawnCoroutine);
    ClearSea();
    y0 = Sea()->FishArea()->anchoredPosition().y;
    h = Sea()->FishArea()->rect().height;
  }
  static float Y(const Fish* f) { return f->RectTransform()->anchoredPosition().y; }
  float y0 = 0, h = 0;
};

TEST_F(Launches, AKingCrabWalksOnTheBandBottomAndOthersKeepTheirDistance) {
  std::vector<Fish*> placed;
  for (const char* kind : {"tuna", "squid", "kingcrab", "lobster", "kingcrab", "shrimp"}) {
    SCOPED_TRACE(kind);
    Fish* fish = Launch(Kind(kind));
    const float y = Y(fish);
    if (std::string(kind) == "kingcrab") {
      // The crab's height is fixed at 30 above the lower edge. It is not added to placed, so
      // neither crab takes part in the distance check, and two crabs may share a height.
      EXPECT_FLOAT_EQ(y, y0 - h / 2 + 30);
      continue;
    }
    EXPECT_GE(y, y0 - h / 2);
    EXPECT_LE(y, y0 + h / 2);
    // Each new creature keeps at least 100 from every one placed before it, not just from the
    // last.
    for (Fish* other : placed) EXPECT_GE(std::fabs(Y(other) - y), 100.0f);
    placed.push_back(fish);
  }
}

// In a band 60 high no two heights can be 100 apart. The launch must give up the gap rather than
// search forever or leave the band.
TEST_F(Launches, ABandTooNarrowForTheGapStillTakesAHeight) {
  Sea()->FishArea()->SetSizeDelta({Sea()->FishArea()->sizeDelta().x, 60});
  Fish* first = Launch(Kind("tuna"));
  Fish* second = Launch(Kind("squid"));
  for (Fish* fish : {first, second}) {
    EXPECT_GE(Y(fish), y0 - 30);
    EXPECT_LE(Y(fish), y0 + 30);
  }
}

TEST_F(Launches, FacingFollowsTheSideAndTheName) {
  for (const char* kind : {"octopus", "squid", "tuna", "lobster", "kingcrab"}) {
    SCOPED_TRACE(kind);
    // The pictures of these two face the other way, so they are turned when swimming to the left,
    // while the others are turned when swimming to the right.
    const bool inverse = std::string(kind) == "octopus" || std::string(kind) == "squid";
    int fromRight = 0;
    for (int i = 0; i < 20; ++i) {
      Fish* fish = Launch(Kind(kind));
      // The sign of the starting x tells the side: a creature that starts right of the centre
      // swims to the left.
      const bool rightToLeft = fish->RectTransform()->anchoredPosition().x > 0;
      fromRight += rightToLeft;
      EXPECT_EQ(Turned(fish), inverse ? rightToLeft : !rightToLeft);
      // The start lies 150 beyond the canvas edge on either side, which is why a crossing measures
      // the width plus 300.
      EXPECT_FLOAT_EQ(std::fabs(fish->RectTransform()->anchoredPosition().x),
                      Sea()->CanvasRectTransform()->rect().width / 2 + 150);
      fish->gameObject().SetActive(false);
    }
    // Both sides must turn up within 20 launches; with even chances, one side alone would come up
    // about twice in a million runs.
    EXPECT_GT(fromRight, 0);
    EXPECT_LT(fromRight, 20);
  }
}

// A leap raises the creature by 120 during the first 30 % of the way, so after 3 s of a 10 s
// crossing a leaping one is at its highest and the others are still at their starting height.
TEST_F(Launches, FourInTenLeapOverTheFirstThirtyPercentButNeverAnOctopusOrASquid) {
  const float crossing = Sea()->CanvasRectTransform()->rect().width + 300;
  SetSpeeds(crossing / 10);  // a 10 s crossing: the first leg ends at 3 s
  struct Start {
    Fish* fish;
    float x, y;
  };
  std::map<std::string, std::vector<Start>> starts;
  for (int i = 0; i < 60; ++i)
    for (const char* kind : {"tuna", "octopus", "squid"}) {
      Fish* fish = Launch(Kind(kind));
      starts[kind].push_back({fish, fish->RectTransform()->anchoredPosition().x, Y(fish)});
    }
  harness.Seconds(3.0f);
  for (auto& [kind, list] : starts) {
    SCOPED_TRACE(kind);
    int leaps = 0;
    for (const Start& s : list) {
      const engine::Vector2 at = s.fish->RectTransform()->anchoredPosition();
      // The path runs from s.x to -s.x, so its length is 2 * s.x. From a start at 700, 30 % of
      // 1400 is 420, which leaves the creature at 280.
      EXPECT_NEAR(at.x, s.x - 0.3f * 2 * s.x, 8.0f);  // 30 % of the way whatever the path
      if (std::fabs(at.y - (s.y + 120)) < 3) {
        ++leaps;
      } else {
        EXPECT_NEAR(at.y, s.y, 0.01f);
      }
    }
    if (kind == "tuna") {
      // Four in ten of 60 launches are 24; the limits let through 16 to 32.
      EXPECT_GT(leaps, 60 * 0.25);
      EXPECT_LT(leaps, 60 * 0.55);
    } else {
      EXPECT_EQ(leaps, 0);
    }
  }
}

}  // namespace
