/*
 * Moves an object between its home parent and its canvas, counting holds in _countProcess. Awake
 * records the home place, ShowInFront adds a hold and ReturnOrigin drops one; a timed showing
 * pairs the two in a coroutine.
 */
#include "game/ui/FloatInFrontCanvas.h"

#include "engine/core/GameObject.h"

void FloatInFrontCanvas::Awake() {
  engine::Transform* parent = transform().parent();
  _parent = parent;
  _originalSiblingIndex = transform().GetSiblingIndex();
  if (parent) _canvas = parent->gameObject().GetComponentInParent<engine::Canvas>(true);
}

void FloatInFrontCanvas::ShowInFront() {
  // Counted even when there is no canvas, so the matching ReturnOrigin stays balanced.
  _countProcess += 1;
  if (!_canvas) return;
  transform().SetParent(&_canvas->transform(), true);
  transform().SetAsLastSibling();
}

void FloatInFrontCanvas::ReturnOrigin(bool immediate) {
  if (!immediate) {
    _countProcess -= 1;
    // With two holds the first release leaves 1 and the object stays in front; the second reaches
    // 0 and sends it home.
    if (_countProcess > 0) return;
  }
  _countProcess = 0;
  if (!_parent) return;  // the original parent is gone: stay where it is
  transform().SetParent(_parent.Get(), true);
  // The index counts within the current parent, so it is set after the parent is restored.
  transform().SetSiblingIndex(_originalSiblingIndex);
}

void FloatInFrontCanvas::ShowInFrontForSeconds(float time, std::function<void()> callbackOnComplete) {
  // Replaces the callback of a showing still running, which is then never called.
  _callbackOnComplete = std::move(callbackOnComplete);
  if (_routine.IsRunning()) {
    StopCoroutine(_routine);
    // The stopped routine no longer reaches its own ReturnOrigin, so its hold is released here;
    // otherwise the count would stay one too high.
    ReturnOrigin(false);
  }
  _routine = StartCoroutine(HoldFor(this, time));
}

engine::Routine FloatInFrontCanvas::HoldFor(FloatInFrontCanvas* self, float time) {
  self->ShowInFront();
  co_await engine::WaitForSeconds{time};
  self->ReturnOrigin(false);
  if (self->_callbackOnComplete) self->_callbackOnComplete();
}
