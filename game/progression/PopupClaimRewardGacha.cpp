/*
 * ShowPrize fills the popup with one prize and opens it; OnclickClaim starts the coin flight if
 * the prize is coins, then closes. The isSkin flag set by ShowPrize steers both, so ShowPrize has
 * to come before a claim.
 */
#include "game/progression/PopupClaimRewardGacha.h"

#include <string>

#include "game/core/AudioManager.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/UIManager.h"

void PopupClaimRewardGacha::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("buttonClaim", buttonClaim);
  v.Field("coinReward", coinReward);
  v.Field("skinReward", skinReward);
  v.Field("textAmountCoinReward", textAmountCoinReward);
  v.Field("skeletonSkin", skeletonSkin);
  v.Field("audiOpenPopup", audiOpenPopup);
  v.Field("_coinBarCtrl", _coinBarCtrl);
}

void PopupClaimRewardGacha::Awake() {
  Popup::Awake();
  engine::BindClick(buttonClaim, this, &PopupClaimRewardGacha::OnclickClaim);
}

void PopupClaimRewardGacha::ShowPrize(const DataSpineReward& data, int skinId) {
  dataReward = data;
  // Id 0 is still a skin; only a negative id means coins.
  isSkin = skinId >= 0;
  if (coinReward) coinReward->SetActive(!isSkin);
  if (skinReward) skinReward->SetActive(isSkin);
  if (isSkin && skeletonSkin) {
    // The name has to be in place before Initialize, which builds the skeleton with it.
    skeletonSkin->initialSkinName = "skin_" + std::to_string(skinId);
    skeletonSkin->Initialize(true);
  }
  if (!isSkin && textAmountCoinReward) textAmountCoinReward->SetText(std::to_string(data.amount));
  gameObject().SetActive(true);
  // Undoes the lock set by OnclickClaim, so the same popup can be used for the next prize.
  if (buttonClaim) buttonClaim->SetInteractable(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(audiOpenPopup);
}

void PopupClaimRewardGacha::OnclickClaim() {
  if (buttonClaim) buttonClaim->SetInteractable(false);
  if (!isSkin) {
    UIManager* ui = UIManager::Instance();
    ClaimCoinCtrl* coins = ui ? ui->CoinAnim() : nullptr;
    if (coins && _coinBarCtrl && _coinBarCtrl->CoinIcon() && buttonClaim) {
      // The flight goes on while the popup closes, so the closure holds its own bar and amount and
      // checks the bar again on arrival.
      engine::Ref<CoinBarCtrl> bar = _coinBarCtrl;
      const int amount = dataReward.amount;
      coins->PlayAnim(
          buttonClaim->transform().position(), _coinBarCtrl->CoinIcon()->transform().position(), amount, true, true,
          [bar, amount] {
            if (bar) bar->AddCoin(amount, 0.7f);
          },
          nullptr);
    }
  }
  HidePopup(nullptr);
}

void PopupClaimRewardGacha::HidePopup(std::function<void()> callback) {
  // The caller's callback is wrapped so that mission notices are asked for first, once the base
  // popup reports that it is hidden.
  Popup::HidePopup([cb = std::move(callback)] {
    UIManager* ui = UIManager::Instance();
    if (auto* notices = ui ? ui->Get<MissionNotifyCtrl>() : nullptr) notices->ShowMissionComplete();
    if (cb) cb();
  });
}
