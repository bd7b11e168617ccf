/*
 * FillData draws one wheel slot and decides whether it stands for coins. A skin slot falls back to
 * its coin amount when the catalogue is absent or reports no gacha skin.
 */
#include "game/progression/RewardSpinGacha.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/progression/ItemDecorManager.h"

void RewardSpinGacha::Fields(engine::FieldVisitor& v) {
  v.Field("data", data);
  v.Field("textAmountReward", textAmountReward);
  v.Field("skeletonSkin", skeletonSkin);
  v.Field("isCoin", isCoin);
}

void RewardSpinGacha::FillData(const DataSpineReward& reward) {
  data = reward;
  isCoin = true;
  if (reward.typeSpinReward == TypeSpinReward::skin) {
    ItemDecorManager* catalogue = ItemDecorManager::Instance();
    isCoin = !(catalogue && catalogue->CheckExistSkinGacha());
  }
  if (textAmountReward) {
    // The parent is switched, not just the text, so that the whole coin view disappears for a
    // skin.
    if (engine::Transform* parent = textAmountReward->transform().parent()) parent->gameObject().SetActive(isCoin);
    textAmountReward->SetText(std::to_string(reward.amount));
  }
  if (skeletonSkin) {
    skeletonSkin->gameObject().SetActive(!isCoin);
    if (!isCoin) {
      // Set before Initialize, which builds the skeleton from it: id 7 gives "skin_7".
      skeletonSkin->initialSkinName = "skin_" + std::to_string(ItemDecorManager::ID_SKIN_GACHA_IN_DAY());
      skeletonSkin->Initialize(true);
    }
  }
}
