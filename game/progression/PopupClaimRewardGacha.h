// PopupClaimRewardGacha: shows the prize the wheel gave (the skin, or the coins with their
// flight to the coin bar). The prize is already paid and saved when this opens; claiming only
// plays the flight and closes, and the close announces any completed mission.
#pragma once

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/DataSpinGacha.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/Popup.h"

class PopupClaimRewardGacha : public Popup {
  QUIMBEL_COMPONENT(PopupClaimRewardGacha, Popup)
 public:
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::GameObject> coinReward;
  engine::Ref<engine::GameObject> skinReward;
  engine::Ref<engine::Text> textAmountCoinReward;
  engine::Ref<engine::SkeletonGraphic> skeletonSkin;
  engine::AudioClip* audiOpenPopup = nullptr;
  DataSpineReward dataReward;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  bool isSkin = false;

  void Fields(engine::FieldVisitor& v) override;

  // The prize paid: the skin skinId, or the slot's coins when skinId is negative.
  void ShowPrize(const DataSpineReward& data, int skinId);
  void OnclickClaim();
  void HidePopup(std::function<void()> callback) override;

 protected:
  void Awake() override;
};
