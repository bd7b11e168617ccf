/*
 * Runs the spice bowl through one pour. ResetBowlAndSpices puts the bowl and its spices back, Move
 * slides and tilts it, and the end of the tilt starts a coroutine that launches the spices in list
 * order. MoveBack is a separate call that levels the bowl, slides it out and hides it. Tween
 * callbacks and the coroutine hold a Ref to the controller, which they test before use.
 */
#include "game/supermarket_seafood/BowlCtrl.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/Spice.h"
#include "game/supermarket_seafood/SpiceCtrl.h"
#include "game/ui/UIManager.h"

void BowlCtrl::Fields(engine::FieldVisitor& v) { v.Field("bowl", bowl); }

void BowlCtrl::ResetBowlAndSpices() {
  gameObject().SetActive(true);
  if (!bowl) return;
  if (auto* rect = bowl->RectTransform()) {
    // Tweens on the bowl's object go first, since one still running would overwrite the pose set
    // below.
    engine::Tweens::Kill(&rect->gameObject());
    rect->SetAnchoredPosition(bowl->bowlStartPos);
    rect->SetLocalRotation(engine::Quaternion::identity());
  }
  for (auto& spice : bowl->listSpice) {
    if (!spice) continue;
    if (bowl->spiceContain) spice->transform().SetParent(bowl->spiceContain.Get(), false);
    if (spice->spiceCtrl) spice->spiceCtrl->ResetSpice();
  }
}

void BowlCtrl::Move() {
  if (!bowl || !bowl->RectTransform()) return;
  UIManager* ui = UIManager::Instance();
  MakeSeaFoodPanel* kitchen = ui ? ui->Get<MakeSeaFoodPanel>() : nullptr;
  const float pourX = kitchen && kitchen->PourCenter() ? kitchen->PourCenter()->anchoredPosition().x : 0.0f;
  engine::RectTransform& rect = *bowl->RectTransform();
  // The target mirrors the pour centre and shifts it by 60: a pourX of 100 gives -160, and with no
  // kitchen it is -60.
  engine::UiTweens::AnchorPosX(rect, -60 - pourX, 1.5f).SetEase(engine::Ease::OutQuart);
  engine::Ref<BowlCtrl> self(this);
  // The tilt ends after 0.8 s and the slide after 1.5 s, so the spices start to fly while the bowl
  // is still gliding.
  engine::Tweens::LocalRotate(rect, {0, 0, kTilt}, 0.8f).SetEase(engine::Ease::OutSine).OnComplete([self] {
    if (self) self->PourSpices();
  });
}

void BowlCtrl::PourSpices() { StartCoroutine(ThrowSpices(engine::Ref<BowlCtrl>(this))); }

engine::Routine BowlCtrl::ThrowSpices(engine::Ref<BowlCtrl> self) {
  if (!self || !self->bowl) co_return;
  // The list is copied because the routine suspends inside the loop, and a change to listSpice in
  // the meantime would upset the iteration.
  const std::vector<engine::Ref<Spice>> spices = self->bowl->listSpice;
  for (const auto& spice : spices) {
    if (spice && spice->spiceCtrl) spice->spiceCtrl->StartFly();
    co_await engine::WaitForSeconds{kSpiceGap};
  }
}

void BowlCtrl::MoveBack() {
  if (!bowl || !bowl->RectTransform()) return;
  engine::RectTransform& rect = *bowl->RectTransform();
  engine::Tweens::Kill(&rect.gameObject());
  engine::Tweens::LocalRotate(rect, {0, 0, 0}, 1.0f).SetEase(engine::Ease::OutQuart);
  engine::Ref<BowlCtrl> self(this);
  engine::UiTweens::AnchorPosX(rect, kOutX, 1.5f).SetEase(engine::Ease::OutQuart).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}
