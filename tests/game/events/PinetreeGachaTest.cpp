// The pine-tree gacha: the draw by tier weight with owned items drawn again, the pity on the
// fiftieth spin with ids taken without "-", the reserved box of the top tier, and a spin paid
// before its light hops from box to box to the prize's box.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/UserData.h"
#include "game/events/XMasGachaPanel.h"

namespace {

class PinetreeGacha : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    UserData::Instance().LoadData();
  }
  // A screen of `boxes` gift boxes (scene order) over the given table, inactive until shown.
  XMasGachaPanel* Make(int boxes, std::vector<RewardRate> tiers) {
    table_.Rewards = std::move(tiers);
    auto* root = engine::GameObject::Create<engine::RectTransform>("Gacha");
    root->SetActive(false);
    auto* panel = root->AddComponent<XMasGachaPanel>();
    for (int i = 0; i < boxes; ++i) {
      auto* box = engine::GameObject::Create<engine::RectTransform>("Box" + std::to_string(i), root);
      box->AddComponent<engine::Image>();
      panel->_giftBoxs.push_back(box->AddComponent<ImageUnlockable>());
    }
    auto button = [root](const char* name) {
      return engine::GameObject::Create<engine::RectTransform>(name, root)->AddComponent<engine::Button>();
    };
    panel->_spinBtn = button("Spin");
    panel->_noThanksBtn = button("NoThanks");
    panel->_homeBtn = button("Home");
    panel->_xBtn = button("X");
    panel->_so = &table_;
    root->SetActive(true);
    return panel;
  }

  engine::testing::Harness harness;
  NoelGachaSO table_;
};

TEST_F(PinetreeGacha, TiersAreDrawnByWeightAndAnOwnedItemIsDrawnAgain) {
  XMasGachaPanel* gacha = Make(4, {{{"10"}, 3.0f}, {{"20"}, 1.0f}, {{"skin6", "skin7"}, 0.0f}});
  std::map<std::string, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[gacha->GetRandomReward()];
  EXPECT_EQ(seen.size(), 2u);  // a tier of weight 0 never comes
  EXPECT_NEAR(seen["10"] / 4000.0, 0.75, 0.03);

  gacha = Make(4, {{{"skin6", "skin-7", "skin8"}, 1.0f}});
  UserData::Instance().AddItem("skin6");
  UserData::Instance().AddItem("skin7");
  for (int i = 0; i < 50; ++i) ASSERT_EQ(gacha->GetRandomReward(), "skin8");
  UserData::Instance().AddItem("skin8");
  EXPECT_EQ(gacha->GetRandomReward(), "0");  // nothing left to give: an error and no prize
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "no coin and no unowned item"));
}

TEST_F(PinetreeGacha, TheFiftiethSpinGivesTheFirstUnownedTopItemUnderItsIdWithoutDashes) {
  XMasGachaPanel* gacha = Make(4, {{{"10"}, 1.0f}, {{"skin-11", "pet-5", "bg5"}, 0.0f}});
  UserData::Instance().AddItem("skin11");
  XMasGachaPanel::SetPullCount(49);
  EXPECT_EQ(gacha->GetRandomReward(), "10");  // not yet: the spin raises the count first
  XMasGachaPanel::SetPullCount(50);
  const std::string prize = gacha->GetRandomReward();
  EXPECT_EQ(prize, "pet5");  // skin-11 is owned as skin11
  EXPECT_EQ(XMasGachaPanel::PullCount(), 0);
  EXPECT_EQ(gacha->GetTargetIndex(prize), 3);
  gacha->AddRewardToUserData(prize);
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("pet5"));

  // Every top item owned: the normal draw, the count reset all the same.
  UserData::Instance().AddItem("bg5");
  XMasGachaPanel::SetPullCount(50);
  EXPECT_EQ(gacha->GetRandomReward(), "10");
  EXPECT_EQ(XMasGachaPanel::PullCount(), 0);
  for (int i = 0; i < 200; ++i) ASSERT_LT(gacha->GetTargetIndex("10"), 3);  // the last box is reserved
}

TEST_F(PinetreeGacha, ASpinPaysAtOnceThenTheLightHopsToThePrizeBoxAndTheButtonsFollowTheCount) {
  XMasGachaPanel* gacha = Make(4, {{{"500"}, 1.0f}, {{"skin11"}, 0.0f}});
  ASSERT_TRUE(gacha->_spinBtn->gameObject().activeSelf());
  EXPECT_FALSE(gacha->_homeBtn->gameObject().activeSelf());
  EXPECT_FALSE(gacha->_noThanksBtn->gameObject().activeSelf());
  const int coins = UserData::Instance().GetCoin();
  XMasGachaPanel::SetPullCount(49);  // the pity spin: the top item on the reserved box
  gacha->_spinBtn->onClick.Invoke();
  harness.Frame();
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("skin11"));
  EXPECT_EQ(gacha->TargetIndex(), 3);
  EXPECT_FALSE(gacha->_xBtn->interactable());
  std::vector<int> lit;
  for (int frame = 0; frame < 600 && gacha->Spinning(); ++frame) {
    if (lit.empty() || lit.back() != gacha->LitIndex()) lit.push_back(gacha->LitIndex());
    harness.Frame();
  }
  ASSERT_FALSE(gacha->Spinning());
  EXPECT_EQ(gacha->LitIndex(), 3);
  ASSERT_GT(lit.size(), 5u);
  for (size_t i = 1; i < lit.size(); ++i) EXPECT_EQ(lit[i], (lit[i - 1] + 1) % 4);  // box after box, 1 first
  EXPECT_EQ(gacha->_giftBoxs[3]->GetState(), LockState::Unlock);
  EXPECT_EQ(gacha->CountSpin(), 1);
  EXPECT_TRUE(gacha->_xBtn->interactable());
  EXPECT_TRUE(gacha->_noThanksBtn->gameObject().activeSelf());
  EXPECT_EQ(XMasGachaPanel::PullCount(), 0);

  // The next visit's free spin pays 500 before the light moves.
  XMasGachaPanel::SetPullCount(0);
  gacha->gameObject().SetActive(false);
  gacha->gameObject().SetActive(true);
  EXPECT_EQ(gacha->CountSpin(), 0);
  gacha->_spinBtn->onClick.Invoke();
  harness.Frame();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 500);
  EXPECT_EQ(XMasGachaPanel::PullCount(), 1);
  harness.FramesUntil([gacha] { return !gacha->Spinning(); }, 10.0f);
  EXPECT_EQ(gacha->LitIndex(), gacha->TargetIndex());
  EXPECT_LT(gacha->TargetIndex(), 3);
}

}  // namespace
