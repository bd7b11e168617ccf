// NotEnoughMoneyPopup: tells the player that coins are short; the rabbit plays its animation
// and the medium-rectangle ad is asked for on every opening.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "game/ui/MrecLayout.h"
#include "game/ui/Popup.h"

class NotEnoughMoneyPopup : public Popup {
  QUIMBEL_COMPONENT(NotEnoughMoneyPopup, Popup)

 public:
  engine::Ref<engine::SkeletonGraphic> _bunny;
  MrecLayout::Parts _contentByMrecs;

  void Fields(engine::FieldVisitor& v) override;
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void OnEnable() override;
};
