// Load-time checks of the catalogues on small rule-breaking content, and what the catalogues
// still give for it.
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

// Keeps the order of Steps, so the comparisons below check the sequence of frames as well as their
// names. Each entry is dereferenced directly, so Steps must hold no null.
std::vector<std::string> FrameNames(const MukbangItemSO& item) {
  std::vector<std::string> out;
  for (const auto* s : item.Steps) out.push_back(s->name());
  return out;
}

// Linear search by asset name within one type, null when no item matches. The tests use the result
// directly, so the name they pass has to exist in the test content.
DecorItemSO* Find(DecorType type, const std::string& name) {
  for (auto* item : DecorItemData::GetDecorItemByType(type))
    if (item->name() == name) return item;
  return nullptr;
}

class CatalogueChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder has to be switched before the first catalogue call, because the test bodies load
    // from it. The Harness is a member, so it already exists here and outlives the test body.
    h.runtime().SetAssetsDir(std::string(QUIMBEL_TEST_FIXTURES) + "/catalog");
    game::RegisterGameTypes();
  }
  engine::testing::Harness h;
};

TEST_F(CatalogueChecksTest, TooFewSpritesForThePositionRuleIsReportedAndLeavesTheRestWithout) {
  // Called for its side effect: loading the type runs the check whose error is read next.
  DecorItemData::GetDecorItemByType(DecorType::Mold);
  // Compares the whole list of errors, so a second message would fail the test too.
  EXPECT_EQ(h.log().Texts(LogLevel::Error),
            std::vector<std::string>{"'Sprites/Icons/DecorItem/Mold' holds 1 sprites for 2 items; each item needs the "
                                     "sprite at its position"});
  // Position 0 takes the only sprite, which leaves nothing for m2 at position 1.
  EXPECT_EQ(Find(DecorType::Mold, "m1")->Icon->name(), "m1");
  // m2 has no icon at its position: it shows its picture.
  EXPECT_EQ(Find(DecorType::Mold, "m2")->Icon, Find(DecorType::Mold, "m2")->ItemIMG);
}

TEST_F(CatalogueChecksTest, NamedSpritesAndAnUnknownEvent) {
  EXPECT_EQ(Find(DecorType::Hamburger_Sauce, "s1")->Icon->name(), "s1-bottle");
  EXPECT_EQ(Find(DecorType::Hamburger_Sauce, "s2")->Icon->name(), "s2");  // no bottle: its picture
  EXPECT_EQ(Find(DecorType::Hamburger_CrustUp, "c1")->ItemIMG->name(), "c1_1");
  EXPECT_EQ(Find(DecorType::Hamburger_CrustUp, "c1")->Icon->name(), "c1_1");
  // Has to come before the Topping2 lookup below, which writes an error into the same log.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0u);  // matched by name: no count rule

  // A type without items gives an empty list, not a failure.
  EXPECT_TRUE(DecorItemData::GetDecorItemByType(DecorType::Cup).empty());
  // The unknown event name stays on the item as written; the check reports it but does not clear
  // it.
  EXPECT_EQ(Find(DecorType::Topping2, "t2")->EventShowItem, "Halloweeen");
  EXPECT_TRUE(
      h.log().Contains(LogLevel::Error, "'SO/DecorItem/Topping2/t2' is shown in the unknown event 'Halloweeen'"));
}

// Frames are listed from the highest number down. m1-w2 has frames 1, 2 and 4: the run stops at
// the missing 3, so 4 is left out of the dish and named in the error, while 2 and 1 stay usable.
TEST_F(CatalogueChecksTest, DishFramesStopAtTheFirstGapWhichIsReported) {
  struct Case {
    std::string name;
    std::vector<std::string> frames;
    std::string error;  // empty: none
  } cases[] = {
      {"m1-w1", {"m1-w1_4", "m1-w1_3", "m1-w1_2", "m1-w1_1"}, ""},
      {"m1-w2",
       {"m1-w2_2", "m1-w2_1"},
       "'SO/MukbangItem/m1-w2' has frame 'Sprites/Items/MukbangItem/m1-w2_4' after the missing frame 3: frames must "
       "have no gaps"},
      {"bare", {}, ""},
  };
  for (const auto& c : cases) {
    // Each row is compared with the full error list, so messages from earlier rows must go first.
    h.log().Clear();
    MukbangItemSO* dish = MukbangItemData::GetItem(c.name);
    // ASSERT and not EXPECT, because the dish is dereferenced on the next line.
    ASSERT_NE(dish, nullptr) << c.name;
    EXPECT_EQ(FrameNames(*dish), c.frames) << c.name;
    // An empty error text means an empty list is expected, otherwise a list holding just that one
    // message.
    EXPECT_EQ(h.log().Texts(LogLevel::Error), c.error.empty() ? std::vector<std::string>{} : std::vector{c.error})
        << c.name;
  }
}

TEST_F(CatalogueChecksTest, ProductNamesAndFrameGaps) {
  SupermarketItemSO* tea = SupermarketItemData::GetItem("tea_01");
  // The product is still handed out although its name breaks the rule.
  ASSERT_NE(tea, nullptr);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error,
                               "'SO/SupermarketItem/tea_01': a product name must not contain \"_0\" or \"_99\""));

  h.log().Clear();
  SupermarketItemSO* gappy = SupermarketItemData::GetItem("gappy");
  // Frame 99 leads and the numbered ones follow. gappy has 1 and 3, so only 1 is kept after the
  // gap at 2.
  EXPECT_EQ(FrameNames(*gappy), (std::vector<std::string>{"gappy_99", "gappy_1"}));
  EXPECT_EQ(h.log().Texts(LogLevel::Error),
            std::vector<std::string>{"'SO/SupermarketItem/gappy' has frame 'Sprites/Items/SupermarketItem/gappy_3' "
                                     "after the missing frame 2: frames must have no gaps"});

  h.log().Clear();
  SupermarketItemSO* boxed = SupermarketItemData::GetItem("boxed");
  // Frame 0 next to 99 is a complete set: the absence of frame 1 is not a gap, so no error is
  // expected.
  EXPECT_EQ(FrameNames(*boxed), (std::vector<std::string>{"boxed_99", "boxed_0"}));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0u);
}

TEST_F(CatalogueChecksTest, EveryEatingSoundNeedsAClip) {
  auto* sounds = engine::Resources::Load<CharacterSoundSO>("SO/CharacterSound/CharacterSound");
  ASSERT_NE(sounds, nullptr);
  // The return value is the number of sounds without a clip, and it agrees with the single error
  // checked below.
  EXPECT_EQ(CatalogueChecks::CheckEatSounds(*sounds), 1);
  EXPECT_EQ(
      h.log().Texts(LogLevel::Error),
      std::vector<std::string>{
          "'SO/MukbangItem/m2-w1' eats with sound Bite, which has no clip in 'SO/CharacterSound/CharacterSound'"});
}

}  // namespace
