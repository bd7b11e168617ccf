/*
 * Each time it is enabled, the popup restarts the bunny's animation, requests the ad and rebuilds
 * its layout.
 */
#include "game/ui/NotEnoughMoneyPopup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void NotEnoughMoneyPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_bunny", _bunny);
  v.Field("_contentByMrecs", _contentByMrecs);
}

void NotEnoughMoneyPopup::OnEnable() {
  if (_bunny) {
    // The rabbit may not have woken yet on the first opening.
    _bunny->Initialize(false);
    if (engine::AnimationState* state = _bunny->animationState()) state->SetAnimation(0, "animation", false);
  }
  MrecLayout::ShowAd(_contentByMrecs);
  // Comes after ShowAd, which has just told the parts whether to make room for the ad.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(transform().AsRectTransform());
}

void NotEnoughMoneyPopup::HidePopup(std::function<void()> callbackOnComplete) {
  // Wraps the caller's callback so that the ad is hidden on completion even when no callback was
  // given.
  Popup::HidePopup([callbackOnComplete] {
    if (callbackOnComplete) callbackOnComplete();
    MrecLayout::HideAd();
  });
}
