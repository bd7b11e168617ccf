// The decor catalogue: the first run's defaults, grants and equips with what they publish, the
// lookups by unlock type and sprite, pet names and adoption dates, the gacha and login skins, and
// the shipped catalogue's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "game/GameLibrary.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/progression/ItemDecorManager.h"

namespace {

using Equipped = ItemDecorManager::EquippedItem;

// Runs a manager over five small hand-made catalogues and records each OnChangedItem message in
// bus. Ids repeat across categories (2 is both a bg and a decor, 3 both a pet and a decor), so an
// item is identified only by its type and id together.
class ItemDecorTest : public ::testing::Test {
 protected:
  // The listener is added before any manager exists, because creating one on a fresh save already
  // equips the defaults, and those messages must land in bus too.
  void SetUp() override {
    game::RegisterGameTypes();
    UserData::Instance().LoadData();
    // The gacha skins (5, 7) and login skins (6, 8) alternate, so a lookup that takes the first of
    // a kind and one that takes the last give different ids.
    skins = Category(TypeItemDecor::skin, {{4, TypeUnlockItemDecor::free},
                                           {5, TypeUnlockItemDecor::gacha},
                                           {6, TypeUnlockItemDecor::loginreward},
                                           {7, TypeUnlockItemDecor::gacha},
                                           {8, TypeUnlockItemDecor::loginreward}});
    // The single pet is a coin item, so asking for pets of another unlock kind must give an empty
    // list.
    pets = Category(TypeItemDecor::pet, {{3, TypeUnlockItemDecor::coin}});
    pets.dataSkin[0].name = "kitty";
    bgs = Category(TypeItemDecor::bg, {{1, TypeUnlockItemDecor::free}, {2, TypeUnlockItemDecor::dailyMission}});
    tables = Category(TypeItemDecor::table, {{9, TypeUnlockItemDecor::free}});
    decors = Category(TypeItemDecor::decor, {{2, TypeUnlockItemDecor::free}, {3, TypeUnlockItemDecor::dailyMission}});
    // Just three entries get a sprite. The address of each one tells which entry a lookup found,
    // and bg 1 stays without one for the null case.
    bgs.dataSkin[1].sprite = &bgSprite;
    tables.dataSkin[0].sprite = &tableSprite;
    decors.dataSkin[0].sprite = &decorSprite;
    Qo::Observer::Instance().AddObserver(ObserverTopic::OnChangedItem,
                                         Qo::ObserverCallback::FromCallable(this, [this](const std::any& data) {
                                           // The cast throws if the message carries another type,
                                           // so the payload has to be exactly an EquippedItem.
                                           bus.push_back(std::any_cast<Equipped>(data));
                                         }));
  }

  // Names follow the id, so id 5 becomes "item5"; the fields after the unlock kind keep their
  // defaults. The order of the entries matters, since element 0 is what the first run grants.
  static DataItemDecor Category(TypeItemDecor type, std::vector<std::pair<int, TypeUnlockItemDecor>> entries) {
    DataItemDecor data;
    data.typeItem = type;
    for (auto [id, unlock] : entries) data.dataSkin.push_back({id, "item" + std::to_string(id), unlock});
    return data;
  }

  // A catalogue object as the scene holds it: inactive while its assets are set, then woken.
  ItemDecorManager* Create() {
    auto* go = engine::GameObject::Create("ItemDecorManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<ItemDecorManager>();
    // The manager points at the fixture's own catalogues, so a change made to them in a test is
    // seen by the lookups.
    manager->dataSkin = &skins;
    manager->dataPet = &pets;
    manager->dataBG = &bgs;
    manager->dataTable = &tables;
    manager->dataDecor = &decors;
    // Waking does the first-run grants within this call: the tests read bus right after Create
    // without running a frame. All five catalogues must therefore be set before it.
    go->SetActive(true);
    return manager;
  }

  engine::testing::Harness harness;
  DataItemDecor skins, pets, bgs, tables, decors;
  engine::Sprite bgSprite, tableSprite, decorSprite;
  // Messages in order of arrival. Tests that look at later equips clear it after Create, or the
  // four defaults would still be in front.
  std::vector<Equipped> bus;
};

TEST_F(ItemDecorTest, TheFirstRunOwnsAndEquipsElementZeroOfFourCategoriesAndASecondRunDoesNothing) {
  Create();
  // Comparing the whole vector fixes the order (skin, bg, decor, table) as well as the count, and
  // shows that no pet is equipped.
  EXPECT_EQ(
      bus,
      (std::vector<Equipped>{
          {TypeItemDecor::skin, 4}, {TypeItemDecor::bg, 1}, {TypeItemDecor::decor, 2}, {TypeItemDecor::table, 9}}));
  // An owned item is stored under its category name followed by its id, so skin 4 is "skin4".
  for (const char* id : {"skin4", "bg1", "decor2", "table9"}) EXPECT_TRUE(UserData::Instance().IsOwnedItem(id)) << id;
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), 4);
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::table), 9);
  // Pets get no default: the key is absent, and the current id then reads as -1, meaning none.
  EXPECT_FALSE(engine::Preferences::HasKey("pet_equip"));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::pet), -1);

  // The equip keys and the owned items were saved: the next start finds them.
  harness.Restart();
  // Types and saved data come back before the manager is created, the same order as in SetUp, so
  // that it finds what the first run stored.
  game::RegisterGameTypes();
  UserData::Instance().LoadData();
  bus.clear();
  // A listener is needed after the restart as well, or the empty bus below could merely mean that
  // nobody was listening.
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnChangedItem,
                                       Qo::ObserverCallback::FromCallable(this, [this](const std::any& data) {
                                         bus.push_back(std::any_cast<Equipped>(data));
                                       }));
  Create();
  EXPECT_TRUE(bus.empty());
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), 4);
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("table9"));
}

TEST_F(ItemDecorTest, GrantsAndEquipsPublishInOrderAndNeverDuplicateAnOwnedId) {
  ItemDecorManager* manager = Create();
  bus.clear();
  std::vector<std::string> order;
  // The handler reads the equipped id and the size of bus at the moment it is called, which turns
  // the order of the steps into text that can be compared.
  ItemDecorManager::EquipOtherItem().Add([&](TypeItemDecor type) {
    // The key is written before the stream hears of it, and the bus comes after.
    order.push_back("stream " + std::string(ToString(type)) + " " +
                    std::to_string(ItemDecorManager::GetIdEquipCurrent(type)) + " bus " + std::to_string(bus.size()));
  });

  // Unlocking alone only records ownership: nothing is published on either channel and the
  // equipped pet stays -1.
  ItemDecorManager::UnlockItem(TypeItemDecor::pet, 3);
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::pet, 3));
  EXPECT_TRUE(bus.empty());
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::pet), -1);

  // Counted after the first grant, so an equal count after the second one proves that the id was
  // not added again.
  const std::size_t owned = UserData::Instance().GetPurchasedItems().size();
  manager->UnlockAndEquipItem(TypeItemDecor::pet, 3);  // already owned
  EXPECT_EQ(UserData::Instance().GetPurchasedItems().size(), owned);
  EXPECT_EQ(bus, (std::vector<Equipped>{{TypeItemDecor::pet, 3}}));
  // The 3 shows that the equip key was already written when the stream fired, and the 0 that the
  // bus had not been told yet.
  EXPECT_EQ(order, std::vector<std::string>{"stream pet 3 bus 0"});
  // This is the equipped pet's catalogue name as it stands, without the capital letter that
  // GetNamePet adds.
  EXPECT_EQ(manager->GetDataNamePet(), "kitty");

  // No ownership test: an id missing from the catalogue is stored, and its lookups give none.
  manager->SetEquip(TypeItemDecor::table, 42);
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::table), 42);
  EXPECT_FALSE(ItemDecorManager::IsOwnerItem(TypeItemDecor::table, 42));
  EXPECT_EQ(manager->GetSpriteCurrent(TypeItemDecor::table), nullptr);
  // The message goes out all the same, so listeners must cope with an id that the catalogue lacks.
  EXPECT_EQ(bus.back(), (Equipped{TypeItemDecor::table, 42}));
}

TEST_F(ItemDecorTest, LookupsByUnlockTypeAndSpritesFollowTheCatalogue) {
  ItemDecorManager* manager = Create();
  // Reduces the returned items to their ids and keeps their order, so the comparisons below also
  // check that items come in catalogue order.
  auto ids = [&](TypeItemDecor type, TypeUnlockItemDecor unlock) {
    std::vector<int> out;
    for (const ItemDecorData* item : manager->GetItemByUnlockType(type, unlock)) out.push_back(item->id);
    return out;
  };
  EXPECT_EQ(ids(TypeItemDecor::skin, TypeUnlockItemDecor::gacha), (std::vector<int>{5, 7}));
  EXPECT_EQ(ids(TypeItemDecor::decor, TypeUnlockItemDecor::dailyMission), std::vector<int>{3});
  EXPECT_TRUE(ids(TypeItemDecor::pet, TypeUnlockItemDecor::dailyMission).empty());
  // 7 and -1 are no category of the catalogue. The search by unlock kind answers with an empty
  // list, the two lookups after it with null.
  EXPECT_TRUE(ids(static_cast<TypeItemDecor>(7), TypeUnlockItemDecor::free).empty());
  EXPECT_EQ(manager->GetItemListByType(static_cast<TypeItemDecor>(7)), nullptr);
  EXPECT_EQ(manager->GetItemDecorData(static_cast<TypeItemDecor>(-1), 4), nullptr);

  EXPECT_EQ(manager->GetSpriteOfItem(TypeItemDecor::bg, 2), &bgSprite);
  // Null has two causes here: bg 3 is not in the catalogue, while skin 4 is there but has no
  // sprite.
  EXPECT_EQ(manager->GetSpriteOfItem(TypeItemDecor::bg, 3), nullptr);
  EXPECT_EQ(manager->GetSpriteOfItem(TypeItemDecor::skin, 4), nullptr);
  EXPECT_EQ(manager->GetSpriteCurrent(TypeItemDecor::table), &tableSprite);  // table 9 equipped
  EXPECT_EQ(manager->GetSpriteCurrent(TypeItemDecor::decor), &decorSprite);
  EXPECT_EQ(manager->GetSpriteCurrent(TypeItemDecor::bg), nullptr);  // bg 1 has no sprite
  manager->SetEquip(TypeItemDecor::bg, 2);
  EXPECT_EQ(manager->GetSpriteCurrent(TypeItemDecor::bg), &bgSprite);
  // Any other category reads the decor catalogue with its own equipped id.
  engine::Preferences::SetInt("skin_equip", 2);
  // Id 2 does not exist among the skins but is a decor entry, so this sprite can only have come
  // from the decor catalogue.
  EXPECT_EQ(manager->GetSpriteCurrent(TypeItemDecor::skin), &decorSprite);
}

TEST_F(ItemDecorTest, PetNamesAndAdoptionDates) {
  // With no saved name the given default is used with its first letter raised; an empty default
  // stays empty.
  EXPECT_EQ(ItemDecorManager::GetNamePet(3, "kitty"), "Kitty");
  EXPECT_EQ(ItemDecorManager::GetNamePet(3, ""), "");
  ItemDecorManager::SaveNamePet(3, "Bob");
  EXPECT_EQ(ItemDecorManager::GetNamePet(3, "kitty"), "Bob");
  ItemDecorManager::SaveNamePet(3, "");  // an empty name is a name
  EXPECT_EQ(ItemDecorManager::GetNamePet(3, "kitty"), "");

  // Never dated: today's UTC date, nothing written. The harness day is 15 January 2026, 10:00 UTC.
  EXPECT_EQ(ItemDecorManager::GetDateCertPet(3), "15.1.2026");
  EXPECT_FALSE(engine::Preferences::HasKey("pet_3_date_"));
  ItemDecorManager::SaveDateCertPet(3);
  const std::string stored = engine::Preferences::GetString("pet_3_date_");
  // The binary form keeps the ticks in the low 62 bits and the kind in the top two, where UTC is
  // 1, so the shift by 62 leaves exactly 1.
  EXPECT_EQ(std::stoll(stored), engine::DateTime(2026, 1, 15, 10, 0, 0, engine::DateTimeKind::Utc).ToBinary());
  EXPECT_EQ(std::stoll(stored) >> 62, 1);  // the UTC mark
  // 48 days after 15 January 2026 is 4 March: 16 days reach the end of January, 28 more the end of
  // February, and 4 remain. The unreadable date further down falls back to that day.
  engine::Clock::Advance(std::chrono::hours(24 * 48));
  EXPECT_EQ(ItemDecorManager::GetDateCertPet(3), "15.1.2026");  // the adoption day, not today

  // The times sit at the two ends of a day, so a shift into a local zone would show a neighbouring
  // date: 23:30 moved forward gives 6.3.2024, midnight moved back gives 30.12.2025.
  const struct {
    engine::DateTime at;
    const char* text;
  } cases[] = {{engine::DateTime(2024, 3, 5, 23, 30, 0, engine::DateTimeKind::Utc), "5.3.2024"},
               {engine::DateTime(2025, 12, 31, 0, 0, 0, engine::DateTimeKind::Utc), "31.12.2025"}};
  for (const auto& c : cases) {
    engine::Preferences::SetString("pet_4_date_", std::to_string(c.at.ToBinary()));
    EXPECT_EQ(ItemDecorManager::GetDateCertPet(4), c.text);
  }
  engine::Preferences::SetString("pet_4_date_", "garbage");
  EXPECT_EQ(ItemDecorManager::GetDateCertPet(4), "4.3.2026");  // now, with an error logged
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "adoption date of pet 4"));
}

TEST_F(ItemDecorTest, TheGachaSkinIsTheFirstUnownedAndTheLoginSkinTheLastOfItsKind) {
  ItemDecorManager* manager = Create();
  EXPECT_TRUE(ItemDecorManager::existSkinGacha());
  // The first run owns skin 4 only, so the first unowned gacha skin is 5. The login skin is 8, as
  // the later of 6 and 8.
  EXPECT_EQ(ItemDecorManager::ID_SKIN_GACHA_IN_DAY(), 5);
  EXPECT_EQ(ItemDecorManager::ID_SKIN_LOGIN_REWARD(), 8);
  EXPECT_EQ(ItemDecorManager::GetNameSkinLoginReward(), "skin_8");

  ItemDecorManager::UnlockItem(TypeItemDecor::skin, 5);
  EXPECT_TRUE(manager->CheckExistSkinGacha());
  EXPECT_EQ(ItemDecorManager::ID_SKIN_GACHA_IN_DAY(), 7);
  ItemDecorManager::UnlockItem(TypeItemDecor::skin, 7);
  // With 5 and 7 both owned the check fails but leaves the last id in place, so the id alone does
  // not tell whether a gacha skin is left.
  EXPECT_FALSE(manager->CheckExistSkinGacha());
  EXPECT_EQ(ItemDecorManager::ID_SKIN_GACHA_IN_DAY(), 7);  // kept
  EXPECT_TRUE(ItemDecorManager::existSkinGacha());         // decided at creation only

  bus.clear();
  // One call both grants and equips skin 8, and the bus hears of it once.
  manager->ClaimSkinLoginReward();
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, 8));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), 8);
  EXPECT_EQ(bus, (std::vector<Equipped>{{TypeItemDecor::skin, 8}}));

  // Every gacha skin owned at start: none exists and the day's skin stays 0.
  harness.Restart();
  game::RegisterGameTypes();
  // Ownership must be loaded before Create, which decides from it whether a gacha skin is left; 5
  // and 7 were unlocked before the restart.
  UserData::Instance().LoadData();
  Create();
  EXPECT_FALSE(ItemDecorManager::existSkinGacha());
  EXPECT_EQ(ItemDecorManager::ID_SKIN_GACHA_IN_DAY(), 0);
}

// The shipped catalogue: five categories, element 0 where the first run needs it, ids unique
// per category, every unlock kind somewhere, a skin of the character for every skin id, each
// pet's idle animation, a sprite for every bg, table and decor entry, and a login skin.
TEST(ShippedItemDecor, TheCatalogueCoversEveryUnlockKindAndEveryEntryCanBeDrawn) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  auto* character = engine::Resources::Load<engine::SkeletonData>("Skeletons/streamer");
  auto* pet = engine::Resources::Load<engine::SkeletonData>("Skeletons/pet");
  ASSERT_NE(character, nullptr);
  ASSERT_NE(pet, nullptr);
  // Collects the unlock kinds over all five catalogues. A single category need not contain every
  // kind, so they are checked after the loop.
  std::vector<TypeUnlockItemDecor> seen;
  for (auto [file, type] : {std::pair{"Skin", TypeItemDecor::skin},
                            {"Pet", TypeItemDecor::pet},
                            {"BG", TypeItemDecor::bg},
                            {"Table", TypeItemDecor::table},
                            {"Decor", TypeItemDecor::decor}}) {
    SCOPED_TRACE(file);
    auto* data = engine::Resources::Load<DataItemDecor>(std::string("SO/ItemDecor/") + file);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->typeItem, type);
    // Having at least three entries also makes the call to front() further down valid.
    ASSERT_GE(data->dataSkin.size(), 3u);
    std::vector<int> ids;
    for (const ItemDecorData& item : data->dataSkin) {
      // The id is looked for among the earlier ones before it is added, so a repeated id fails at
      // its second entry.
      EXPECT_EQ(std::count(ids.begin(), ids.end(), item.id), 0) << item.id;
      ids.push_back(item.id);
      seen.push_back(item.typeUnlock);
      EXPECT_FALSE(item.name.empty());
      if (item.typeUnlock == TypeUnlockItemDecor::coin) {
        EXPECT_GT(item.price, 0) << item.id;
      }
      if (type == TypeItemDecor::skin) {
        // The id is part of the skin's name in the skeleton: item 8 needs "skin_8", the form
        // GetNameSkinLoginReward returns.
        EXPECT_NE(character->FindSkin("skin_" + std::to_string(item.id)), nullptr) << item.id;
      }
      if (type == TypeItemDecor::pet) {
        // A pet's catalogue name is also an animation key: "kitty" needs "idle-kitty", so renaming
        // a pet means renaming its animation.
        EXPECT_NE(pet->FindAnimation("idle-" + item.name), nullptr) << item.name;
      }
      if (type == TypeItemDecor::bg || type == TypeItemDecor::table || type == TypeItemDecor::decor) {
        EXPECT_NE(item.sprite, nullptr) << item.id;
      }
    }
    // The first run grants element 0 of each category except pets, so there it must be a free
    // item.
    if (type != TypeItemDecor::pet) {
      EXPECT_EQ(data->dataSkin.front().typeUnlock, TypeUnlockItemDecor::free);
    }
  }
  // The kinds are listed by hand, so a new one is covered only once it is added here.
  for (auto kind : {TypeUnlockItemDecor::free, TypeUnlockItemDecor::coin, TypeUnlockItemDecor::loginreward,
                    TypeUnlockItemDecor::gacha, TypeUnlockItemDecor::ad, TypeUnlockItemDecor::noel,
                    TypeUnlockItemDecor::dailyMission, TypeUnlockItemDecor::valentine, TypeUnlockItemDecor::easter})
    EXPECT_NE(std::count(seen.begin(), seen.end(), kind), 0) << static_cast<int>(kind);
}

}  // namespace
