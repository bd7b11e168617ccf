/*
 * Runs intro and outro through one Play, which differs only in its data, ease and callback. Play
 * cancels running tweens, writes the start values, then starts a fade on the canvas group and a
 * move on the transform. A delayed call of the same length reports the end.
 */
#include "game/ui/MoveFade.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void MoveFade::Fields(engine::FieldVisitor& v) {
  v.Field("_moveFadeIntro", _moveFadeIntro);
  v.Field("_introEase", _introEase);
  v.Field("_moveFadeOuttro", _moveFadeOuttro);
  v.Field("_outtroEase", _outtroEase);
  v.Field("_IgnoreTimeScale", m_IgnoreTimeScale);
  v.Field("_canvasGroup", _canvasGroup);
}

void MoveFade::ShowIntro(std::function<void()> cb) { Play(_moveFadeIntro, _introEase, std::move(cb)); }

void MoveFade::ShowOutro(std::function<void()> cb) { Play(_moveFadeOuttro, _outtroEase, std::move(cb)); }

void MoveFade::LoadReferences() { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

void MoveFade::Play(const MoveFadeSO* data, engine::Ease ease, std::function<void()> callbackOnComplete) {
  // Looks the group up again on every play, replacing what _canvasGroup held; a subclass can
  // override this to choose another one.
  LoadReferences();
  if (!data) {
    engine::Log::Error("MoveFade on '{}' has no animation asset", path());
    // Called at once, so a caller waiting for the end is not left hanging.
    if (callbackOnComplete) callbackOnComplete();
    return;
  }
  // Has to come before the start values are written, or an older tween could overwrite them.
  engine::Tweens::Kill(&gameObject());
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group) {
    // The fade is tagged with the group's own object, which an overridden LoadReferences may make
    // a different one.
    engine::Tweens::Kill(&group->gameObject());
    // The fade tween below reads its starting alpha from the group, so FromFade must be in place
    // first.
    group->SetAlpha(data->FromFade);
  } else {
    engine::Log::Error("MoveFade on '{}' needs a canvas group", path());
  }
  const float d = data->Duration;
  engine::RectTransform* rect = transform().AsRectTransform();
  if (rect) {
    engine::Vector2 current = rect->anchoredPosition();
    // An unused axis stays where it is: with only UseX, FromX = -300 and a current position of
    // (10, 40), the move starts at (-300, 40) and ends at (ToX, 40).
    engine::Vector2 start{data->UseX ? data->FromX : current.x, data->UseY ? data->FromY : current.y};
    rect->SetAnchoredPosition(start);
    if (group) {
      engine::Ref<engine::CanvasGroup> g(group);
      engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                         [g](float a) {
                           if (g) g->SetAlpha(a);
                         },
                         data->ToFade, d)
          .SetEase(ease)
          .SetTarget(&group->gameObject())
          .SetUpdate(m_IgnoreTimeScale);
    }
    if (data->UseX || data->UseY) {
      engine::Vector3 from{start.x, start.y, 0};
      engine::Vector3 to{data->UseX ? data->ToX : start.x, data->UseY ? data->ToY : start.y, 0};
      engine::Tweens::LocalMove(transform(), to, d).SetEase(ease).SetUpdate(m_IgnoreTimeScale);
      // Created second, so it writes last each frame: the anchored position is what ends.
      engine::Ref<engine::RectTransform> r(rect);
      engine::Tweens::Value(from, to, d,
                            [r](engine::Vector3 p) {
                              if (r) r->SetAnchoredPosition({p.x, p.y});
                            })
          .SetEase(ease)
          .SetTarget(&gameObject())
          .SetUpdate(m_IgnoreTimeScale);
    }
  } else if (group) {
    // Without a RectTransform there is no move, only the fade.
    engine::Ref<engine::CanvasGroup> g(group);
    engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                       [g](float a) {
                         if (g) g->SetAlpha(a);
                       },
                       data->ToFade, d)
        .SetEase(ease)
        .SetTarget(&group->gameObject())
        .SetUpdate(m_IgnoreTimeScale);
  }
  // Independent of the tweens above, so the callback comes after d even when there was nothing to
  // fade or move.
  engine::Tweens::DelayedCall(d, [cb = std::move(callbackOnComplete)] {
    if (cb) cb();
  }).SetUpdate(m_IgnoreTimeScale);
}
