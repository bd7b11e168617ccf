// EasterBuyBuffPopup: offered before each round: one extra bonus egg for a coupon or a rewarded
// video. The result is delivered once per showing: true when the bonus was paid, else false.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

class EasterEventCtrl;

class EasterBuyBuffPopup : public Popup {
  QUIMBEL_COMPONENT(EasterBuyBuffPopup, Popup)
 public:
  static constexpr const char* VIDEO_PLACEMENT = "buy-buffX2-easter-event";

  engine::Ref<engine::Button> _useBtn;
  engine::Ref<engine::Button> _watchAdsBtn;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPopup(std::function<void(bool)> result);
  using Popup::ShowPopup;
  void HidePopup(std::function<void()> callbackOnComplete) override;
  void OnPressUse();
  void OnPressWatchAds();

 protected:
  void Awake() override;

 private:
  static engine::Routine RefreshAtEndOfFrame(EasterBuyBuffPopup* self);
  void Refresh();
  void PaidThenHide();
  void Deliver(bool value);

  std::function<void(bool)> _result;
  engine::Ref<EasterEventCtrl> _easterEventCtrl;
};
