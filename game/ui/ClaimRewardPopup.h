// ClaimRewardPopup: shows one reward given by a reward text (coins, an Easter coupon or heart,
// or a decor item) and, when coins are claimed, flies them to the coin bar on screen. The
// caller grants the reward; the dialog only displays it.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/core/TypeItemDecor.h"
#include "game/ui/Popup.h"

class ClaimRewardPopup : public Popup {
  QUIMBEL_COMPONENT(ClaimRewardPopup, Popup)

 public:
  engine::Ref<engine::SkeletonGraphic> _petSkel;
  engine::Ref<ModelSelector> _modelSelector;
  engine::Ref<engine::GameObject> _coinReward;  // holds the amount's text
  engine::Ref<engine::GameObject> _couponReward;
  engine::Ref<engine::GameObject> _heartReward;
  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<engine::Image> _decor;
  engine::Ref<engine::Image> _table;
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::GameObject> _frame;  // around a decoration, table or background
  int _addCoin = 0;                        // the coins shown, 0 for any other reward

  void Fields(engine::FieldVisitor& v) override;

  // Opens the dialog for a reward text: a whole number is coins, "coupon" and "heart" are
  // themselves, anything else a decor item ("skin12", "pet3", "bg2"…; a skin without a
  // category prefix). Decor pictures are filled after the end of the frame.
  void ShowPanel(const std::string& item);

 protected:
  void Awake() override;

 private:
  void HideDisplays();
  void ShowCategory(TypeItemDecor type);
  static engine::Routine FillDecor(ClaimRewardPopup* self, std::string item);
  void Fill(TypeItemDecor type, const std::string& item);
  void OnClaim();
  void FlyCoins(int coin);
};
