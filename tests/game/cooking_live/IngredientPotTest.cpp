// The ingredient components beside the flow: a container pours its volume into the pot, a touch
// pauses and resumes the pour, and the pot shows the level of what is being poured.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/IngredientItem.h"

namespace {

using State = IngredientItem::IngredientState;

class IngredientPot : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    auto* shelf = engine::GameObject::Create<engine::RectTransform>("Shelf");
    auto* hand = engine::GameObject::Create<engine::RectTransform>("Hand");
    pot = engine::GameObject::Create<engine::RectTransform>("Pot")->AddComponent<PotCtrl>();
    level =
        engine::GameObject::Create<engine::RectTransform>("Sugar", &pot->gameObject())->AddComponent<engine::Image>();
    pot->_ingredients[IngredientType::Sugar] = IngredPot{200, level};
    item = engine::GameObject::Create<engine::RectTransform>("Sugar", shelf)->AddComponent<IngredientItem>();
    item->_icon = item->gameObject().AddComponent<engine::Image>();
    item->_attachment = &hand->transform();
    item->_potCtrl = pot;
    sugar.Type = IngredientType::Sugar;
    sugar.Volume = 2;
    sugar.FromAngle = 0;
    sugar.ToAngle = 100;
    item->Init(&sugar);
  }
  float Level() const { return dynamic_cast<engine::RectTransform&>(level->transform()).anchoredPosition().y; }

  engine::testing::Harness harness;
  PotCtrl* pot = nullptr;
  engine::Image* level = nullptr;
  IngredientItem* item = nullptr;
  IngredientSO sugar;
};

TEST_F(IngredientPot, AVolumeOfTwoPoursInTwoSecondsWithAPauseInBetween) {
  item->ChangeState(State::OnShelf);
  item->OnTouch();  // picked from the shelf
  EXPECT_EQ(item->State(), State::SwitchOptions);
  EXPECT_EQ(item->CurVolume(), 2.0f);
  item->ChangeState(State::Idle);
  item->OnTouch();
  EXPECT_EQ(item->State(), State::PourOut);
  harness.Seconds(0.05f);
  EXPECT_TRUE(level->gameObject().activeSelf());  // a new ingredient's level shows full first
  harness.Seconds(0.95f);
  item->OnTouch();  // paused with the rest kept
  EXPECT_EQ(item->State(), State::Idle);
  EXPECT_NEAR(item->CurVolume(), 1.0f, 0.05f);
  EXPECT_NEAR(Level(), 100.0f, 5.0f);
  harness.Seconds(0.5f);
  EXPECT_NEAR(item->CurVolume(), 1.0f, 0.05f);
  item->OnTouch();
  harness.Seconds(1.05f);
  EXPECT_EQ(item->State(), State::Hide);
  EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_NEAR(Level(), 0.0f, 1.0f);
}

}  // namespace
