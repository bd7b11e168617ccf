// EasterEggOptionAdPopup: offered for an egg still hatching: skip the wait for a coupon (when the
// player has one) or for a rewarded video, or throw the egg away after a yes/no question.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/events/HatchingTimeProcess.h"
#include "game/ui/Popup.h"

class EasterEventCtrl;
class NestCtrl;

class EasterEggOptionAdPopup : public Popup {
  QUIMBEL_COMPONENT(EasterEggOptionAdPopup, Popup)
 public:
  static constexpr const char* SKIP_PLACEMENT = "skip-time-egg";

  engine::Ref<engine::Button> _removeBtn;
  engine::Ref<engine::Button> _watchAdBtn;
  engine::Ref<engine::Button> _couponBtn;
  engine::Ref<engine::GameObject> _adsObj;
  engine::Ref<engine::GameObject> _couponObj;
  engine::Ref<engine::SkeletonGraphic> _eggSkeleton;
  engine::Ref<HatchingTimeProcess> _timeProcess;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPopup(NestCtrl* nest);
  using Popup::ShowPopup;
  void OnPressWatchAdBtn();
  void OnPressCouponBtn();
  void OnPressRemoveBtn();

 protected:
  void Awake() override;

 private:
  EasterEventCtrl* Easter();
  void SkipAndRefreshNest();

  engine::Ref<NestCtrl> _targetNest;
  engine::Ref<EasterEventCtrl> _easterEventCtrl;
};
