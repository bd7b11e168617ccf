// Object pools: clone naming and reuse, destroyed idle clones, preload, timed returns.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/DeSpawnByTime.h"
#include "game/core/ObjectPool.h"
#include "game/core/PoolIdentify.h"
#include "game/core/Pooler.h"
#include "game/core/SmartPool.h"

namespace {

using engine::GameObject;

// Local to these tests, so RegisterGameTypes cannot know it and SetUp registers it separately.
struct Fish : engine::Script {
  QUIMBEL_COMPONENT(Fish, engine::Script)
 public:
  int size = 1;
  void Fields(engine::FieldVisitor& v) override { v.Field("size", size); }
};

class Pools : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::TypeRegistry::Register<Fish>();
    // The name matters: clones, containers and holders are all named after it.
    tmpl = GameObject::Create("Row");
    tmpl->AddComponent<Fish>();
    // An inactive template shows that Spawn is what activates a clone.
    tmpl->SetActive(false);
  }
  engine::testing::Harness h;
  GameObject* tmpl = nullptr;
};

// Twelve clones take the number from one digit to two: it is padded to two places, so 9 gives
// Row_09 and 10 gives Row_10.
TEST_F(Pools, ClonesAreNumberedUnderTheContainerAndReused) {
  SmartPool* pool = SmartPool::Instance();
  std::vector<GameObject*> clones;
  for (int i = 0; i < 12; ++i) clones.push_back(pool->Spawn(tmpl, {float(i), 0, 0}));
  EXPECT_EQ(clones[0]->name(), "Row_00");
  EXPECT_EQ(clones[9]->name(), "Row_09");
  EXPECT_EQ(clones[10]->name(), "Row_10");
  EXPECT_EQ(clones[11]->name(), "Row_11");
  EXPECT_EQ(clones[0]->parent()->name(), "Row_pool");
  // The container hangs below the pool's own object, so clones sit two levels under it.
  EXPECT_EQ(clones[0]->parent()->parent(), &pool->gameObject());
  EXPECT_TRUE(clones[3]->activeSelf());
  EXPECT_EQ(clones[3]->transform().position().x, 3.0f);

  pool->Despawn(clones[5]);
  EXPECT_FALSE(clones[5]->activeSelf());
  // An idle clone is preferred to a new one.
  EXPECT_EQ(pool->Spawn(tmpl, {}), clones[5]);  // same object, same name

  pool->Despawn(clones[1]);
  pool->Despawn(clones[2]);
  // The most recently returned clone is the one destroyed, so the next Spawn has to pass over a
  // dead entry to reach clones[1].
  engine::DestroyImmediate(clones[2]);  // destroyed while idle: skipped
  EXPECT_EQ(pool->Spawn(tmpl, {}), clones[1]);
  // Nothing is idle any more, so a new clone is made. Its number goes on from 11: a number is not
  // given out again, although Row_02 is gone.
  EXPECT_EQ(pool->Spawn(tmpl, {})->name(), "Row_12");
}

TEST_F(Pools, PreloadOnceAndForeignObjectsAreDestroyed) {
  SmartPool* pool = SmartPool::Instance();
  pool->Preload(tmpl, 5);
  EXPECT_EQ(pool->GetPool(tmpl)->idleCount(), 5u);
  // A second preload of the same template adds nothing: the count stays at 5 and does not become
  // 10.
  pool->Preload(tmpl, 5);
  EXPECT_EQ(pool->GetPool(tmpl)->idleCount(), 5u);
  // Held through a Ref because it turns false once the object is destroyed, which a raw pointer
  // could not show.
  engine::Ref<GameObject> stray(GameObject::Create("Stray"));
  pool->Despawn(stray.Get());
  EXPECT_FALSE(stray);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Stray is not exist pool. It will be destroyed"));
}

TEST_F(Pools, TimedReturnRestartsOnEachEnable) {
  // Put on the template before the first Spawn, so the clone made from it carries the timer.
  auto* timer = tmpl->AddComponent<DeSpawnByTime>();
  timer->time = 1.0f;
  SmartPool* pool = SmartPool::Instance();
  GameObject* clone = pool->Spawn(tmpl, {});
  h.Seconds(0.6f);
  clone->SetActive(false);  // the pending wait ends with the deactivation
  clone->SetActive(true);
  h.Seconds(0.6f);
  // 1.2 seconds have passed since the spawn but only 0.6 since the last enable, so the clone is
  // still out. Without the restart it would have gone at 1.0.
  EXPECT_TRUE(clone->activeSelf());
  h.Seconds(0.5f);
  // Now 0.6 + 0.5 = 1.1 seconds since the enable, past the limit of 1.0.
  EXPECT_FALSE(clone->activeSelf());
  // Shows that the timer gave the clone back to its pool and did not merely switch it off.
  EXPECT_EQ(pool->GetPool(tmpl)->idleCount(), 1u);
}

TEST_F(Pools, PoolerGrowsByOneWhenAllAreInUse) {
  GameObject* holder = GameObject::Create("Fishing");
  // Kept inactive while the component is added, so that m_Prefab is set before activation lets the
  // Pooler fill itself.
  holder->SetActive(false);
  auto* pooler = holder->AddComponent<Vek::Packages::DesignPattern::Pooler>();
  pooler->m_Prefab = tmpl;
  holder->SetActive(true);
  ASSERT_EQ(pooler->m_PooledObjects.size(), 10u);
  EXPECT_EQ(pooler->m_PooledObjects[0]->parent()->name(), "Row");  // the group holder
  // Each call takes one of the ten; the objects are not handed back, so the next request finds
  // none free and adds an eleventh.
  for (int i = 0; i < 10; ++i) EXPECT_NE(pooler->GetObject<Fish>(), nullptr);
  EXPECT_NE(pooler->GetObject<Fish>(), nullptr);
  EXPECT_EQ(pooler->m_PooledObjects.size(), 11u);
}

TEST_F(Pools, NamedPoolsAndTheirTexts) {
  auto& pools = Qo::ObjectPool::Instance();
  Fish* prefab = tmpl->GetComponent<Fish>();
  engine::Transform* holder = pools.CreatePool<Fish>("fish", prefab, 2, nullptr);
  EXPECT_EQ(holder->gameObject().name(), "[Pool]: fish");
  EXPECT_EQ(holder->childCount(), 2);
  // Clones keep the prefab's plain name here, with no number as in SmartPool.
  EXPECT_EQ(holder->GetChild(0)->gameObject().name(), "Row");
  Fish* a = pools.GetObject<Fish>("fish", false, prefab);
  Fish* b = pools.GetObject<Fish>("fish", false, prefab);
  EXPECT_TRUE(a && b && a != b);
  // Both objects are in use and the flag forbids growing, so the answer is null. With the flag
  // set, the next line gets a third object.
  EXPECT_EQ(pools.GetObject<Fish>("fish", false, prefab), nullptr);
  EXPECT_NE(pools.GetObject<Fish>("fish", true, prefab), nullptr);
  EXPECT_EQ(pools.GetObject<Fish>("nope", false, prefab), nullptr);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "GetObject failed! Because PoolName: nope is not exists!"));
  EXPECT_FALSE(pools.AddMoreObject("nope", 1));
  EXPECT_TRUE(
      h.log().Contains(engine::LogLevel::Warning, "AddMoreObject failed! Because PoolName: nope is not exists!"));
  pools.DestroyPool("fish");
  EXPECT_FALSE(pools.HasPool("fish"));  // the name is forgotten with the holder
  engine::Transform* again = pools.CreatePool<Fish>("fish", prefab, 1, nullptr);
  // The old holder is only compared here, never dereferenced, because its pool has been destroyed.
  EXPECT_NE(again, holder);
  // The first call removes the new pool; the second finds no such name and only warns.
  pools.DestroyPool("fish");
  pools.DestroyPool("fish");
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "DestroyPool failed! Because PoolName: fish is not exists!"));
}

}  // namespace
