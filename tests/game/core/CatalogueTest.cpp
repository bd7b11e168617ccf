// Cooking-item, dish and product catalogues over the shipped content: sprite rules, sort order,
// frame order, list caches and the fixed name sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/CatalogueChecks.h"
#include "game/core/CharacterSoundSO.h"
#include "game/core/DecorItemData.h"
#include "game/core/MukbangItemData.h"
#include "game/core/SupermarketItemData.h"

namespace {

using engine::LogLevel;

// Loads the shipped catalogues and compares them, mostly by name, with the order, pictures and
// caching the game relies on. Names and FrameNames turn lists of assets into strings, so a failed
// comparison prints something readable. Several tests fetch an item twice and compare pointers,
// which shows whether the second answer came from the same asset. The order of calls matters in
// the type-list and blind-box tests, since those lookups answer only from lists that have already
// been loaded. The last test loads everything and expects a log without warnings or errors.
std::vector<std::string> Names(const std::vector<DecorItemSO*>& items) {
  std::vector<std::string> out;
  for (const auto* i : items) out.push_back(i->name());
  return out;
}

std::vector<std::string> FrameNames(const MukbangItemSO& item) {
  std::vector<std::string> out;
  // A missing frame becomes "<null>", so a gap shows up as a mismatch in the list and not as a
  // crash.
  for (const auto* s : item.Steps) out.push_back(s ? s->name() : "<null>");
  return out;
}

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness h;
};

TEST_F(Catalogue, SortAssetReplacesTheLoaderOrder) {
  // The expected order is not alphabetical, so it can only have come from the sort asset.
  EXPECT_EQ(Names(DecorItemData::GetDecorItemByType(DecorType::Topping1)),
            (std::vector<std::string>{"cherry", "kiwi", "orange-slice", "blueberries"}));
  const auto* sorted = DecorItemData::GetSortedItems(DecorType::Topping1);
  ASSERT_NE(sorted, nullptr);
  EXPECT_EQ(Names(*sorted), Names(DecorItemData::GetDecorItemByType(DecorType::Topping1)));

  // Without a sort asset: the loader's order (case-folded names).
  EXPECT_EQ(Names(DecorItemData::GetDecorItemByType(DecorType::Jellywater)),
            (std::vector<std::string>{"blueberry", "grape", "mango", "matcha", "strawberry"}));
  // Null, not an empty list, says that the kind has no sort asset.
  EXPECT_EQ(DecorItemData::GetSortedItems(DecorType::Jellywater), nullptr);
}

TEST_F(Catalogue, IconAndPictureRulesPerKind) {
  // Icon and picture may differ: a sauce shows its bottle as the icon, and the picture of a bun
  // half carries the suffix "_1". The remaining kinds here use one name for both.
  struct Case {
    DecorType type;
    std::string item, icon, picture;
  } cases[] = {
      {DecorType::Hamburger_Sauce, "mustard", "mustard-bottle", "mustard"},
      {DecorType::Hamburger_CrustDown, "bun-sesame-down", "bun-sesame-down", "bun-sesame-down_1"},
      {DecorType::Hamburger_CrustUp, "bun-brioche-up", "bun-brioche-up", "bun-brioche-up_1"},
      {DecorType::Plate, "plate-blue", "plate-blue", "plate-blue"},  // no icons: the picture serves
      {DecorType::Mold, "star", "star", "star"},
      {DecorType::Jellywater, "grape", "grape", "grape"},
  };
  for (const auto& c : cases) {
    DecorItemSO* found = nullptr;
    for (auto* item : DecorItemData::GetDecorItemByType(c.type))
      if (item->name() == c.item) found = item;
    // These checks stop the test at once, because the lines below dereference the pointers.
    ASSERT_NE(found, nullptr) << c.item;
    ASSERT_NE(found->Icon, nullptr) << c.item;
    ASSERT_NE(found->ItemIMG, nullptr) << c.item;
    EXPECT_EQ(found->Icon->name(), c.icon) << c.item;
    EXPECT_EQ(found->ItemIMG->name(), c.picture) << c.item;
    // rfind with position 0 can match only at the start of the path, so this is a prefix test.
    // Comparing the two booleans checks both directions: an icon comes from the icon folder
    // exactly when the kind is not Plate.
    EXPECT_EQ(found->Icon->path().rfind("Sprites/Icons/", 0) == 0, c.type != DecorType::Plate) << c.item;
  }
}

TEST_F(Catalogue, AKindIsLoadedOnceUntilCleared) {
  const auto& first = DecorItemData::GetDecorItemByType(DecorType::Mold);
  // Equal addresses mean the very same cached list came back, not a fresh one with equal contents.
  EXPECT_EQ(&first, &DecorItemData::GetDecorItemByType(DecorType::Mold));
  EXPECT_EQ(first.size(), 6u);
  // A copy is needed because Clear drops the list that `first` refers to; the item pointers in the
  // copy stay usable.
  const std::vector<DecorItemSO*> before = first;
  DecorItemData::Clear();  // `first` is gone now
  const auto& again = DecorItemData::GetDecorItemByType(DecorType::Mold);
  EXPECT_EQ(again, before);  // the same item assets, sprites still attached
  EXPECT_NE(before.front()->Icon, nullptr);
}

TEST_F(Catalogue, ItemsByLevelFollowTheKindOrder) {
  EXPECT_EQ(Names(DecorItemData::GetDecorItemsByLevel(3)),
            (std::vector<std::string>{"bunny", "blueberry", "ice-green"}));
  // A level without items gives an empty list and needs no special handling by the caller.
  EXPECT_TRUE(DecorItemData::GetDecorItemsByLevel(99).empty());
  // Level 0 has items of more than one kind, and the list must end with Seafood.
  auto starters = DecorItemData::GetDecorItemsByLevel(0);
  ASSERT_FALSE(starters.empty());
  EXPECT_EQ(starters.front()->name(), "heart");
  EXPECT_EQ(starters.back()->ItemType, DecorType::Seafood);
}

TEST_F(Catalogue, DishFramesRunFromTheHighestDownToTheWholeDish) {
  MukbangItemSO* dish = MukbangItemData::GetItem("bear-matcha");
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(FrameNames(*dish),
            (std::vector<std::string>{"bear-matcha_4", "bear-matcha_3", "bear-matcha_2", "bear-matcha_1"}));
  EXPECT_EQ(dish->EatSound, SoundType::Jelly);
  EXPECT_EQ(dish->Emotion, EmotionType::Coldface);
  // A second fetch returns the same asset; if the frames were gathered again and appended, Steps
  // would hold eight.
  EXPECT_EQ(MukbangItemData::GetItem("bear-matcha"), dish);
  EXPECT_EQ(dish->Steps.size(), 4u);  // not probed again

  // A jelly dish is named after its mold and its jelly water.
  const auto& molds = DecorItemData::GetDecorItemByType(DecorType::Mold);
  const auto& waters = DecorItemData::GetDecorItemByType(DecorType::Jellywater);
  // waters[1] is "grape" in the loader order checked earlier, so the name of this dish ends in
  // "-grape".
  MukbangItemSO* jelly = MukbangItemData::GetItem(*molds[0], *waters[1]);
  ASSERT_NE(jelly, nullptr);
  EXPECT_EQ(jelly->name(), molds[0]->name() + "-" + waters[1]->name());
  // An ingredient without frames of its own gives an empty list.
  EXPECT_TRUE(MukbangItemData::GetHamburgerSteps(DecorType::Hamburger_Meat, "beef-patty").empty());
}

TEST_F(Catalogue, AMissingDishOrProductIsLoggedAndAskedAgain) {
  EXPECT_EQ(MukbangItemData::GetItem("heart-cola"), nullptr);
  // The failed lookup is not remembered: the second call searches and logs again, which is why two
  // messages are counted below.
  EXPECT_EQ(MukbangItemData::GetItem("heart-cola"), nullptr);
  EXPECT_EQ(SupermarketItemData::GetItem("caviar"), nullptr);
  auto infos = h.log().Texts(LogLevel::Info);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "Can't find item: heart-cola"), 2);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Can't find item: caviar"));
}

TEST_F(Catalogue, ProductFramesBoxAndLastFrame) {
  struct Case {
    std::string name;
    // Frames run from the highest number down, so a "_99" frame comes first where there is one.
    // The numbers need not be continuous, and the last frame is "_0" for some products and "_1"
    // for others.
    std::vector<std::string> frames;
    bool spoonful;
  } cases[] = {
      {"mochi", {"mochi_99", "mochi_3", "mochi_2", "mochi_1", "mochi_0"}, true},
      {"juice", {"juice_2", "juice_1"}, false},
      {"macaron", {"macaron_2", "macaron_1", "macaron_0"}, false},
      {"cola", {"cola_99", "cola_3", "cola_2", "cola_1"}, false},
  };
  for (const auto& c : cases) {
    SupermarketItemSO* item = SupermarketItemData::GetItem(c.name);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(FrameNames(*item), c.frames) << c.name;
    // Only some products have a spoonful picture; for the rest the pointer stays null, so code
    // using it must check first.
    EXPECT_EQ(item->SpoonfulOfFood != nullptr, c.spoonful) << c.name;
    if (item->SpoonfulOfFood) {
      // The picture is found by the product's own name, here "Sprites/Items/Tools/mochi".
      EXPECT_EQ(item->SpoonfulOfFood->path(), "Sprites/Items/Tools/" + c.name);
    }
    EXPECT_EQ(SupermarketItemData::GetItem(c.name), item);
  }
  SupermarketItemSO* juice = SupermarketItemData::GetItem("juice");
  ASSERT_NE(juice->Tool, nullptr);
  EXPECT_EQ(juice->Tool->name(), "straw");
  EXPECT_EQ(juice->ShelfName, "Drink");
  EXPECT_FLOAT_EQ(juice->OffsetScaleOnTable, 1.0f);
  // The table scale is set per product: macaron is drawn at 0.8 where juice keeps full size.
  EXPECT_FLOAT_EQ(SupermarketItemData::GetItem("macaron")->OffsetScaleOnTable, 0.8f);
}

TEST_F(Catalogue, TypeListsAreCachedOnceFound) {
  SupermarketItemSO* juice = SupermarketItemData::GetItem("juice");
  SupermarketItemSO* mochi = SupermarketItemData::GetItem("mochi");
  EXPECT_EQ(SupermarketItemData::GetTypeOfItem(*juice), std::nullopt);  // nothing cached yet
  // An unknown type gives null, and IsType then answers false for it.
  EXPECT_EQ(SupermarketItemData::GetItemsByType("nothing"), nullptr);
  EXPECT_FALSE(SupermarketItemData::IsType("nothing", *juice));
  // IsType can answer without an earlier GetItemsByType for the same type, unlike GetTypeOfItem,
  // which was still empty-handed for juice above.
  EXPECT_TRUE(SupermarketItemData::IsType("drink", *juice));
  EXPECT_FALSE(SupermarketItemData::IsType("drink", *mochi));
  EXPECT_EQ(SupermarketItemData::GetItemsByType("drink"), SupermarketItemData::GetItemsByType("drink"));
  EXPECT_EQ(SupermarketItemData::GetTypeOfItem(*juice), "drink");
  // Only the drink list has been found so far, and mochi is not in it, so its type is still
  // unknown.
  EXPECT_EQ(SupermarketItemData::GetTypeOfItem(*mochi), std::nullopt);
  // The results are ignored; the calls are there to fill the cache, and their order decides the
  // answer below.
  SupermarketItemData::GetItemsByType("pink");
  SupermarketItemData::GetItemsByType("sweet");
  EXPECT_EQ(SupermarketItemData::GetTypeOfItem(*mochi), "pink");  // first cached list that holds it
}

TEST_F(Catalogue, BlindBoxAnswersFromTheCacheOnly) {
  SupermarketItemSO* prize = SupermarketItemData::GetItem("gummy-bear");
  ASSERT_NE(prize, nullptr);
  // The prize belongs to the box, yet the answer is false until GetItemBlindbox has loaded the
  // list. Code that needs a true answer has to call that first.
  EXPECT_FALSE(SupermarketItemData::IsItemBlindBox(*prize));
  SupermarketItemListSO* box = SupermarketItemData::GetItemBlindbox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "BlindboxItems");
  EXPECT_TRUE(SupermarketItemData::IsItemBlindBox(*prize));
  // Loading the box does not make every product a prize.
  EXPECT_FALSE(SupermarketItemData::IsItemBlindBox(*SupermarketItemData::GetItem("juice")));
  EXPECT_EQ(SupermarketItemData::GetItemBlindbox(), box);
}

TEST_F(Catalogue, LuckyDessertAndPineTreeNamesAreExact) {
  struct Case {
    const char* name;
    bool lucky, pinetree;
  } cases[] = {{"mochi", true, false},        {"Mochi", false, false},      {"macaron", true, false},
               {"dorayaki", true, false},     {"xmas-candy3", false, true}, {"xmas-icecream2", false, true},
               {"xmas-candy4", false, false}, {"mochi ", false, false},     {"juice", false, false}};
  for (const auto& c : cases) {
    // The item is built by hand with nothing but an identity, so the answer can depend only on its
    // name. The match is exact: a capital letter, a trailing space or an unlisted number such as
    // "xmas-candy4" fails.
    SupermarketItemSO item;
    item.SetIdentity(std::string("SO/SupermarketItem/") + c.name, c.name);
    EXPECT_EQ(SupermarketItemData::IsLuckyDessertItem(item), c.lucky) << c.name;
    EXPECT_EQ(SupermarketItemData::IsPinetreeItem(item), c.pinetree) << c.name;
  }
  // Every name of both sets is a shipped product.
  for (const char* name : {"dorayaki", "macaron", "mochi", "xmas-candy1", "xmas-candy2", "xmas-candy3",
                           "xmas-icecream1", "xmas-icecream2"})
    EXPECT_NE(SupermarketItemData::GetItem(name), nullptr) << name;
}

TEST_F(Catalogue, SaleAndComboListsAreLoadedEachTime) {
  SupermarketItemListSO* sale = SupermarketItemData::GetListItemSo("SaleList");
  ASSERT_NE(sale, nullptr);
  ASSERT_EQ(sale->Items.size(), 3u);
  EXPECT_EQ(sale->Items[0]->name(), "juice");
  // A list that does not exist gives null, so callers must check before reading Items.
  EXPECT_EQ(SupermarketItemData::GetListItemSo("NoSuchList"), nullptr);
  std::vector<std::string> combos;
  for (auto* list : SupermarketItemData::GetListItems("Combo")) combos.push_back(list->name());
  // The order is compared as well as the contents; the lists come back sorted by name.
  EXPECT_EQ(combos, (std::vector<std::string>{"breakfast-combo", "party-pack", "sweet-tooth"}));
}

TEST_F(Catalogue, ShippedContentPassesEveryLoadTimeCheck) {
  // Has to come first, so that the log checks below cover the loading of every catalogue.
  CatalogueChecks::LoadAllCatalogues();
  auto* sounds = engine::Resources::Load<CharacterSoundSO>("SO/CharacterSound/CharacterSound");
  ASSERT_NE(sounds, nullptr);
  // The return value is the number of problems found.
  EXPECT_EQ(CatalogueChecks::CheckEatSounds(*sounds), 0);
  // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
  // messages themselves.
  EXPECT_EQ(h.log().Texts(LogLevel::Error), std::vector<std::string>{});
  EXPECT_EQ(h.log().Texts(LogLevel::Warning), std::vector<std::string>{});
  for (DecorType type : kAllDecorTypes) {
    const auto& items = DecorItemData::GetDecorItemByType(type);
    // Each kind must offer the player a choice of at least two items.
    EXPECT_GE(items.size(), 2u) << DecorFolder(type);
    for (const auto* item : items) {
      // The type stored in the item must agree with the kind it was listed under.
      EXPECT_EQ(item->ItemType, type) << item->path();
      EXPECT_NE(item->Icon, nullptr) << item->path();
      EXPECT_NE(item->ItemIMG, nullptr) << item->path();
    }
  }
}

}  // namespace
