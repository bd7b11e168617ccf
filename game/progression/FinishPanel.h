// FinishPanel: the part-time job's pay-out dialog, opened by activating it after the goal. Each
// opening logs the finished job, then offers the doubled reward after a rewarded video and, 3 s
// later, the plain reward after an interstitial; either pays and goes home.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/MrecLayout.h"
#include "game/ui/Popup.h"

class FinishPanel : public Popup {
  QUIMBEL_COMPONENT(FinishPanel, Popup)
 public:
  static constexpr const char* LAST_PASS_PARTIME = "LAST_PASS_PARTIME";
  static constexpr float kClaimDelay = 3.0f;

  engine::Ref<engine::Button> buttonX2;
  engine::Ref<engine::Button> claimCoin;
  int coinFinish = 100;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> textX2Coin;
  MrecLayout::Parts _contentByMrecs;

  void Fields(engine::FieldVisitor& v) override;

  void ClaimX2();    // rewarded video "X2Coin", then twice the reward
  void ClaimCoin();  // interstitial "no-thank-partime", then the reward
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  static engine::Routine ShowClaimLater(FinishPanel* self);
  void Pay(int coin, const char* source);
  engine::RoutineHandle claimLater_;
  bool paying_ = false;
};
