/*
 * Moves the direct children in turn. Play collects them once, stops a run still in progress and
 * starts Animate, which puts the active children at their start positions, releases them one by
 * one and then schedules the callback. Only positions are animated; the fade values of the asset
 * are not read.
 */
#include "game/ui/MoveFadeElement.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void MoveFadeElement::Fields(engine::FieldVisitor& v) {
  v.Field("_moveFadeIntro", _moveFadeIntro);
  v.Field("_introEase", _introEase);
  v.Field("_moveFadeOuttro", _moveFadeOuttro);
  v.Field("_outtroEase", _outtroEase);
  v.Field("_IgnoreTimeScale", m_IgnoreTimeScale);
  v.Field("_transTime", _transTime);
}

void MoveFadeElement::ShowIntro(std::function<void()> cb) { Play(_moveFadeIntro, _introEase, std::move(cb)); }

void MoveFadeElement::ShowOutro(std::function<void()> cb) { Play(_moveFadeOuttro, _outtroEase, std::move(cb)); }

void MoveFadeElement::LoadReferences() {
  // Children added after the first load are not picked up, since nothing here clears the flag.
  if (_isLoaded) return;
  _children.clear();
  for (engine::GameObject* child : gameObject().Children()) {
    _children.push_back({child->transform().AsRectTransform(), child->GetComponent<engine::CanvasGroup>()});
  }
  _isLoaded = true;
}

void MoveFadeElement::Play(const MoveFadeSO* data, engine::Ease ease, std::function<void()> callbackOnComplete) {
  LoadReferences();
  if (!data) {
    engine::Log::Error("MoveFadeElement on '{}' has no animation asset", path());
    if (callbackOnComplete) callbackOnComplete();
    return;
  }
  // A run stopped while still staggering starts no further moves, and its callback is never
  // scheduled.
  if (_coroutine) StopCoroutine(_coroutine);
  _coroutine = StartCoroutine(Animate(this, data, ease, std::move(callbackOnComplete)));
}

engine::Routine MoveFadeElement::Animate(MoveFadeElement* self, const MoveFadeSO* data, engine::Ease ease,
                                         std::function<void()> callbackOnComplete) {
  // These three are read once, so changing them during a run affects only the next play.
  const float d = data->Duration;
  const float t = self->_transTime;
  const bool unscaled = self->m_IgnoreTimeScale;
  // The list is fixed here: a child activated later in the run is left out.
  std::vector<engine::Ref<engine::RectTransform>> parts;
  for (const Element& e : self->_children)
    if (e.rect && e.rect->gameObject().activeSelf()) parts.push_back(e.rect);
  // All parts jump to the start before the first wait; otherwise later ones would show at their
  // old place until their turn.
  for (const auto& rect : parts) {
    engine::Tweens::Kill(&rect->gameObject());
    engine::Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({data->UseX ? data->FromX : p.x, data->UseY ? data->FromY : p.y});
  }
  for (const auto& rect : parts) {
    // Checked again because a part may be destroyed during the waits.
    if (rect && (data->UseX || data->UseY)) {
      engine::Vector2 from = rect->anchoredPosition();
      engine::Vector2 to{data->UseX ? data->ToX : from.x, data->UseY ? data->ToY : from.y};
      engine::Tweens::Value(from, to, d,
                            [rect](engine::Vector2 p) {
                              if (rect) rect->SetAnchoredPosition(p);
                            })
          .SetEase(ease)
          .SetTarget(&self->gameObject())
          .SetUpdate(unscaled);
    }
    co_await engine::WaitForSeconds{d * t};
  }
  // The loop also waits after the last part, so only the rest of its move remains. With d = 1, t =
  // 0.2 and three parts, moves start at 0, 0.2 and 0.4, the loop ends at 0.6, and the callback
  // comes at 1.4, as the last move ends.
  engine::Tweens::DelayedCall(d * (1.0f - t), [cb = std::move(callbackOnComplete)] {
    if (cb) cb();
  }).SetUpdate(unscaled);
}
