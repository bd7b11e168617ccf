/*
 * Drives the kettle by tweens: Move slides it to the pot and starts the pour, and MoveBack slides
 * it out and then deactivates this controller's object. ResetKettle must come before the next use,
 * since it reactivates that object and restores the kettle and the stream.
 */
#include "game/supermarket_seafood/KettleCtrl.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/ui/UIManager.h"

namespace {
// Falls back to 0 when the kitchen panel or its pour centre is not available.
float PourCenterX() {
  UIManager* ui = UIManager::Instance();
  MakeSeaFoodPanel* kitchen = ui ? ui->Get<MakeSeaFoodPanel>() : nullptr;
  return kitchen && kitchen->PourCenter() ? kitchen->PourCenter()->anchoredPosition().x : 0.0f;
}
engine::RectTransform* RectOf(engine::Image* image) { return image ? image->transform().AsRectTransform() : nullptr; }
}  // namespace

void KettleCtrl::Fields(engine::FieldVisitor& v) { v.Field("kettle", kettle); }

void KettleCtrl::ResetKettle() {
  gameObject().SetActive(true);
  if (!kettle) return;
  if (auto* rect = kettle->RectTransform()) {
    // Running tweens are killed before the position is set, or they would move the kettle away
    // again.
    engine::Tweens::Kill(&rect->gameObject());
    rect->SetAnchoredPosition(kettle->kettleStartPos);
    rect->SetLocalRotation(engine::Quaternion::identity());
  }
  if (auto* stream = RectOf(kettle->waterImg.Get())) {
    engine::Tweens::Kill(&stream->gameObject());
    stream->SetAnchoredPosition(kettle->waterStartPos);
  }
}

void KettleCtrl::Move() {
  if (!kettle || !kettle->RectTransform()) return;
  // The kettle stops 120 units right of the pour centre: a centre at x 200 gives a target of 320.
  engine::UiTweens::AnchorPosX(*kettle->RectTransform(), PourCenterX() + 120, 1.5f).SetEase(engine::Ease::OutQuart);
  PourWater();
}

void KettleCtrl::PourWater() {
  if (!kettle) return;
  if (kettle->anim) kettle->anim->ChangeAnimation("animation", false);
  engine::RectTransform* stream = RectOf(kettle->waterImg.Get());
  if (!stream) return;
  engine::Ref<engine::RectTransform> ref(stream);
  // The stream starts 1 s into the kettle's 1.5 s slide and reaches kStreamY at 2.6 s. The
  // reference is tested again because the stream may be gone by then.
  engine::Tweens::DelayedCall(
      1.0f,
      [ref] {
        if (ref) engine::UiTweens::AnchorPosY(*ref, kStreamY, 1.6f);
      },
      &stream->gameObject());
}

void KettleCtrl::MoveBack() {
  if (!kettle || !kettle->RectTransform()) return;
  engine::RectTransform& rect = *kettle->RectTransform();
  // Ends a slide still running from Move, which would compete with the way out for the same x.
  engine::Tweens::Kill(&rect.gameObject());
  engine::Tweens::LocalRotate(rect, {0, 0, 0}, 1.3f).SetEase(engine::Ease::OutQuart);
  engine::Ref<KettleCtrl> self(this);
  // This slide outlasts the 1.3 s rotation, so the object is hidden only after both have finished.
  engine::UiTweens::AnchorPosX(rect, kOutX, 1.8f).SetEase(engine::Ease::OutSine).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}
