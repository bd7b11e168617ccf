/*
 * Handles a bomb catch: effects first, then slowed time with a warning, and last the loss of eggs.
 * The slowdown ends in a callback that runs after _impactTime, either when the tint completes or
 * from a plain delay, and that callback also starts the tint back.
 */
#include "game/events/CollectBoomEgg.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EggEffects.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningOverlay.h"

void CollectBoomEgg::Fields(engine::FieldVisitor& v) {
  v.Field("_dropAmount", _dropAmount);
  v.Field("_collectColor", _collectColor);
  v.Field("_originColor", _originColor);
  v.Field("_impactTime", _impactTime);
  v.Field("_txt", _txt);
}

namespace {
void ShowWarning(bool on) {
  UIManager* ui = UIManager::Instance();
  if (WarningOverlay* overlay = ui ? ui->WarningOverlay() : nullptr) overlay->gameObject().SetActive(on);
}

// The tween may outlive the model, so its setter holds a Ref and skips the colour once the model
// is gone.
engine::Tween TintModel(engine::SkeletonGraphic* model, engine::Color from, engine::Color to, float duration) {
  engine::Ref<engine::SkeletonGraphic> ref(model);
  return engine::Tweens::Value(from, to, duration, [ref](engine::Color c) {
    if (ref) ref->color = c;
  });
}
}  // namespace

void CollectBoomEgg::OnCollect(CharacterBasketCtrl& characterBasket) {
  FirebaseTrackingEvent::LogEvent("buff_x2");  // the bomb shares the double egg's event name
  EggEffects::PlaySound("buff_bomb");
  EggEffects::Vibrate(VEK::ImpactFeedbackStyle::Medium);
  EggEffects::FloatText(_txt.Get(), characterBasket, "-" + std::to_string(_dropAmount));
  ShowWarning(true);
  engine::Time::SetTimeScale(IMPACT_TIME_SCALE);
  engine::SkeletonGraphic* model = characterBasket.Model();
  const engine::Color origin = _originColor;
  const engine::Color collect = _collectColor;
  const float impact = _impactTime;
  engine::Ref<engine::SkeletonGraphic> ref(model);
  // Captures copies of the settings and a Ref to the model instead of the egg itself, so it does
  // not depend on the egg still existing when it runs.
  auto restore = [ref, origin, collect, impact] {
    // A freeze set meanwhile (the timeout dialog) is not ours to lift.
    if (engine::Time::timeScale() == IMPACT_TIME_SCALE) engine::Time::SetTimeScale(1.0f);
    ShowWarning(false);
    if (ref) TintModel(ref.Get(), collect, origin, impact);
  };
  if (model) {
    TintModel(model, origin, collect, impact).OnComplete(restore);
  } else {
    // Without a model there is no tint to wait for, yet the time scale and the overlay still have
    // to be restored.
    engine::Tweens::DelayedCall(impact, restore);
  }
  characterBasket.DropEgg(_dropAmount);
}
