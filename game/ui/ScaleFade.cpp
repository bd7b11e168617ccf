/*
 * Plays an intro or outro through one shared Play, which differs only in asset and ease. Play
 * stops earlier tweens, sets the start scale, then starts the fade, the scaling and a timer for
 * the callback, all with the same duration and time-scale setting so that they stay in step.
 */
#include "game/ui/ScaleFade.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void ScaleFade::Fields(engine::FieldVisitor& v) {
  v.Field("_scaleFadeIntro", _scaleFadeIntro);
  v.Field("_introEase", _introEase);
  v.Field("_scaleFadeOuttro", _scaleFadeOuttro);
  v.Field("_outtroEase", _outtroEase);
  v.Field("_IgnoreTimeScale", m_IgnoreTimeScale);
  v.Field("_canvasGroup", _canvasGroup);
}

void ScaleFade::ShowIntro(std::function<void()> cb) { Play(_scaleFadeIntro, _introEase, std::move(cb)); }

void ScaleFade::ShowOutro(std::function<void()> cb) { Play(_scaleFadeOuttro, _outtroEase, std::move(cb)); }

void ScaleFade::LoadReferences() { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

void ScaleFade::Play(const ScaleFadeSO* data, engine::Ease ease, std::function<void()> callbackOnComplete) {
  // Looks the canvas group up anew on each play, replacing the stored one; subclasses can override
  // the lookup.
  LoadReferences();
  if (!data) {
    engine::Log::Error("ScaleFade on '{}' has no animation asset", path());
    // The callback still runs, at once, so a caller waiting for the end is not left hanging.
    if (callbackOnComplete) callbackOnComplete();
    return;
  }
  engine::Tweens::Kill(&gameObject());
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group) {
    engine::Tweens::Kill(&group->gameObject());
  } else {
    // Not fatal: the scaling and the callback go ahead without the fade.
    engine::Log::Error("ScaleFade on '{}' needs a canvas group", path());
  }
  // The scale jumps to its start value, whereas the alpha has none and continues from where it is.
  transform().SetLocalScale(data->FromScale);
  if (group) {
    // The group may be destroyed during the tween, so the lambdas hold a Ref and test it.
    engine::Ref<engine::CanvasGroup> g(group);
    engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                       [g](float a) {
                         if (g) g->SetAlpha(a);
                       },
                       data->ToFade, data->Duration)
        .SetEase(ease)
        .SetTarget(&group->gameObject())
        .SetUpdate(m_IgnoreTimeScale);
  }
  engine::Tweens::Scale(transform(), data->ToScale, data->Duration).SetEase(ease).SetUpdate(m_IgnoreTimeScale);
  // Completion is timed separately, so it does not depend on a canvas group being there.
  engine::Tweens::DelayedCall(data->Duration, [cb = std::move(callbackOnComplete)] {
    if (cb) cb();
  }).SetUpdate(m_IgnoreTimeScale);
}
