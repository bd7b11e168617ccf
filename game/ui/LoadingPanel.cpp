/*
 * Loading tweens a value from 0 to 1; OnStep turns each value into the bar's fill, the rider's
 * position and the caption, and the tween's completion calls LoadingDone for the hand-over.
 */
#include "game/ui/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ui/ABTestMode.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

void LoadingPanel::Fields(engine::FieldVisitor& v) {
  v.Field("timeLoading", timeLoading);
  v.Field("imageLine", imageLine);
  v.Field("_strawberry", _strawberry);
  v.Field("text", text);
  v.Field("indexTextLoading", indexTextLoading);
}

void LoadingPanel::Loading() {
  if (imageLine) imageLine->SetFillAmount(0.0f);
  engine::Ref<LoadingPanel> self(this);
  engine::Tweens::Value(0.0f, 1.0f, timeLoading,
                        [self](float v) {
                          if (self) self->OnStep(v);
                        })
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->LoadingDone();
      });
}

void LoadingPanel::OnStep(float value) {
  if (imageLine) {
    imageLine->SetFillAmount(value);
    if (_strawberry) {
      auto* bar = dynamic_cast<engine::RectTransform*>(&imageLine->transform());
      // Without a RectTransform the width counts as 0, which puts the rider at x = 0.
      float w = bar ? bar->rect().width : 0.0f;
      engine::Vector3 p = _strawberry->localPosition();
      // Measured from the bar's centre: with w = 400, a value of 0.25 gives 100 - 200 = -100, and
      // the full bar gives 200.
      p.x = w * value - w / 2;
      _strawberry->SetLocalPosition(p);
    }
  }
  // Counts tween steps, not seconds, so the dots change every 30 steps at whatever rate the steps
  // come.
  indexTextLoading = (indexTextLoading + 1) % 90;
  if (text) {
    text->SetText(indexTextLoading < 30 ? "Loading." : indexTextLoading < 60 ? "Loading.." : "Loading...");
  }
}

void LoadingPanel::LoadingDone() {
  gameObject().SetActive(false);
  UIManager::Instance()->Home()->ShowIntro(nullptr);
  // The A/B object is optional; the ads are told that loading is done either way.
  if (ABTestMode* abTest = engine::FindObjectOfType<ABTestMode>()) abTest->InitABTest();
  AdsManager::Instance()->SetLOADING_DONE(true);
}
