// The falling-egg round's rules on small fixtures built in code: which kind may fall when (limits,
// start times, intervals, the bonus egg) and the catch distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/DataCache.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/CollectAmountEgg.h"
#include "game/events/EasterMiniGameSo.h"
#include "game/events/EggPoolCtrl.h"
#include "game/events/FallEggCtrl.h"
#include "game/events/ScreenMiniGame.h"

namespace {

// The settings of one egg kind, copied into a FallEggInfo. A limit of -1 means unlimited and 0
// means none unless the bonus adds one; spawnAt and interval are seconds of round time, and an
// interval of 0 sets no gap between eggs.
struct Kind {
  const char* name;
  int limit;
  float spawnAt;
  float interval;
};

// One draw at a round time: the kind expected to fall, "" for none.
struct Draw {
  // Draws are listed in ascending time, because the round clock only runs forward between them.
  float at;
  const char* kind;
};

struct ScheduleCase {
  const char* name;
  std::vector<Kind> kinds;
  const char* bonus;  // DataCache::BonusEgg() when the round is prepared
  std::vector<Draw> draws;
};

class EggScheduleTest : public ::testing::TestWithParam<ScheduleCase> {
 protected:
  // The harness is a member, so it already exists when the types are registered here.
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness harness;
};

TEST_P(EggScheduleTest, KindsFallByAllowanceStartAndInterval) {
  const ScheduleCase& c = GetParam();
  auto* root = engine::GameObject::Create<engine::RectTransform>("Round");
  // The round object stays inactive while its kinds are filled in. Activating it prepares the
  // round from the list and the bonus name, so both have to be in place before that.
  root->SetActive(false);
  auto* pool = root->AddComponent<EggPoolCtrl>();
  for (const Kind& k : c.kinds) {
    // The object's name serves twice: the bonus name is matched against it, and each draw compares
    // it with the expected kind.
    auto* egg = engine::GameObject::Create<engine::RectTransform>(k.name, root);
    egg->SetActive(false);
    FallEggInfo info;
    info.Egg = egg->AddComponent<FallEggCtrl>();
    info.LimitAmount = k.limit;
    info.SpawnAt = k.spawnAt;
    info.SpawnInterval = k.interval;
    pool->_eggInfos.push_back(info);
  }
  DataCache::BonusEgg() = c.bonus;
  root->SetActive(true);  // prepares the round
  EXPECT_EQ(DataCache::BonusEgg(), "") << "the bonus egg is handed over once";

  // Frames run until the round reaches the draw's time. A step is at most 1/60 s and is cut to the
  // time left, but never below 1 ms, so a tiny rounding remainder cannot stall the loop. The draw
  // for 19.9 therefore comes about a millisecond late at worst, still short of the start time 20.
  for (const Draw& d : c.draws) {
    SCOPED_TRACE(testing::Message() << "draw at " << d.at);
    while (pool->RoundTime() < d.at) harness.Frame(std::clamp(d.at - pool->RoundTime(), 1e-3f, 1.0f / 60.0f));
    // The call is itself the draw and uses up allowance although no egg is spawned here. With a
    // limit of 2 the draws at 0 and 0.1 return the kind, and the one at 0.2 returns null.
    FallEggInfo* kind = pool->GetRandomEggInfo();
    EXPECT_EQ(kind ? kind->Egg->gameObject().name() : std::string(), d.kind);
  }
}

// At most one kind is eligible at any listed draw, so the random choice cannot change a result. In
// the last case the bonus lifts a limit of 0 to 1 but does not bring the start forward: the draw
// at 1 is empty and the one at 5 gives the bonus egg.
INSTANTIATE_TEST_SUITE_P(
    Rounds, EggScheduleTest,
    ::testing::Values(
        ScheduleCase{"LimitTwoFallsTwice", {{"Egg", 2, 0, 0}}, "", {{0, "Egg"}, {0.1f, "Egg"}, {0.2f, ""}, {5, ""}}},
        ScheduleCase{"LimitZeroNeverFalls", {{"Bonus", 0, 0, 0}}, "", {{0, ""}, {3, ""}}},
        ScheduleCase{"BoughtBonusOfLimitZeroFallsOnce", {{"Bonus", 0, 0, 0}}, "Bonus", {{0, "Bonus"}, {1, ""}}},
        ScheduleCase{
            "BoughtBonusAddsOneToALimit", {{"Bonus", 1, 0, 0}}, "Bonus", {{0, "Bonus"}, {1, "Bonus"}, {2, ""}}},
        // An unlimited kind stays unlimited when it is the bought bonus egg.
        ScheduleCase{"BoughtBonusOfUnlimitedKindStaysUnlimited",
                     {{"Bonus", -1, 0, 0}},
                     "Bonus",
                     {{0, "Bonus"}, {0.5f, "Bonus"}, {1, "Bonus"}, {1.5f, "Bonus"}, {2, "Bonus"}}},
        ScheduleCase{"StartTimeCountsFromEnable", {{"Late", -1, 20, 0}}, "", {{0, ""}, {19.9f, ""}, {20, "Late"}}},
        ScheduleCase{"IntervalBetweenEggsOfAKind",
                     {{"Egg", -1, 0, 1}},
                     "",
                     {{0, "Egg"}, {0.5f, ""}, {1, "Egg"}, {1.9f, ""}, {2, "Egg"}}},
        ScheduleCase{"BonusForAnotherKindLeavesTheRest",
                     {{"Egg", 1, 0, 0}, {"Bonus", 0, 5, 0}},
                     "Bonus",
                     {{0, "Egg"}, {1, ""}, {5, "Bonus"}, {6, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EggScheduleBonusTest, UnlimitedBonusKindKeepsItsMarker) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  auto* root = engine::GameObject::Create("Round");
  auto* pool = root->AddComponent<EggPoolCtrl>();
  auto* egg = engine::GameObject::Create("DoubleEgg", root);
  FallEggInfo info;
  info.Egg = egg->AddComponent<FallEggCtrl>();
  // Both entries point to the same egg and so share its name. The first keeps its default limit,
  // which has to count as unlimited, and the second gets a limit of 3.
  pool->_eggInfos = {info, info};
  pool->_eggInfos[1].LimitAmount = 3;
  std::string bonus = "DoubleEgg";
  pool->PrepareRound(bonus);
  // The marker must not be counted up like a number: the cases above use -1 for unlimited, and
  // adding one would give 0, a kind that never falls. The bonus is still spent on this entry, so
  // the second stays at 3 instead of 4 and the name is cleared.
  EXPECT_EQ(pool->_eggInfos[0].CountEgg, FallEggInfo::UNLIMITED);
  EXPECT_EQ(pool->_eggInfos[1].CountEgg, 3) << "the first kind of that name takes the bonus";
  EXPECT_EQ(bonus, "");
}

// A round screen with one kind that hangs still at an offset from the basket's catch point.
class CatchDistanceTest : public ::testing::TestWithParam<std::pair<float, float>> {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness harness;
  EasterMiniGameSo so;
};

TEST_P(CatchDistanceTest, CaughtOnlyStrictlyInsideTheDistance) {
  const auto [dx, dy] = GetParam();
  so.SpeedMultipliers = {1.0f};
  so.ProcessReward.RewardSteps = {{"normal", 0}};
  auto* panel = engine::GameObject::Create<engine::RectTransform>("Panel");
  auto* basketObject = engine::GameObject::Create<engine::RectTransform>("Basket", panel);
  basketObject->transform().SetPosition({540, 400, 0});
  auto* basket = basketObject->AddComponent<CharacterBasketCtrl>();

  auto* screen = engine::GameObject::Create<engine::RectTransform>("Round", panel);
  screen->SetActive(false);
  auto* fallPoint = engine::GameObject::Create<engine::RectTransform>("FallPoint", screen);
  // The basket and the fall point share x 540, so the vertical offset between them is exactly dy.
  fallPoint->transform().SetPosition({540, 400 + dy, 0});
  auto* egg = engine::GameObject::Create<engine::RectTransform>("Egg", screen);
  egg->SetActive(false);
  auto* fall = egg->AddComponent<FallEggCtrl>();
  // Without gravity the egg keeps its offset during the frames below; a falling egg would change
  // the distance being tested.
  fall->m_Gravity = 0;
  egg->AddComponent<CollectAmountEgg>();
  auto* pool = screen->AddComponent<EggPoolCtrl>();
  FallEggInfo kind;
  kind.Egg = fall;
  // A limit of one keeps a second egg from falling, so the counts below can only be 0 or 1.
  kind.LimitAmount = 1;
  pool->_eggInfos = {kind};
  auto* round = screen->AddComponent<ScreenMiniGame>();
  round->_so = &so;
  round->_characterBasketCtrl = basket;
  round->_fallPoint = &fallPoint->transform();
  round->_eggPoolCtrl = pool;
  round->_collectDistance = 100;
  // Equal bounds leave the random x a single value, which makes the horizontal offset exactly dx.
  round->_minRandX = round->_maxRandX = dx;

  round->ShowIntro(nullptr);
  ASSERT_EQ(round->FallingEggs().size(), 1u) << "the spawner starts with the intro";
  harness.Frames(3);
  // The distance is compared in squares, and equality counts as outside. Offset (60, 80) gives
  // 3600 + 6400 = 10000 and is missed, while (60, 79) gives 9841 and is caught. The 100 has to
  // match _collectDistance above.
  const bool inside = dx * dx + dy * dy < 100.0f * 100.0f;
  EXPECT_EQ(basket->CurrentEggCount(), inside ? 1 : 0);
  EXPECT_EQ(round->FallingEggs().size(), inside ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CatchDistanceTest,
                         ::testing::Values(std::pair{0.0f, 99.0f}, std::pair{0.0f, 100.0f}, std::pair{60.0f, 80.0f},
                                           std::pair{60.0f, 79.0f}, std::pair{-99.5f, 0.0f}, std::pair{-101.0f, 0.0f}));

}  // namespace
