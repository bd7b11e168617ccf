/*
 * Plays the toast: Show fades it in and slides it from the position Awake recorded, and the
 * slide's end switches the object off. Each Show starts from that recorded origin, so an
 * interrupted slide does not shift the next one.
 */
#include "game/ui/NotifyCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"

void NotifyCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_message", _message);
  v.Field("_canvasGroup", _canvasGroup);
  v.Field("_timeMove", _timeMove);
  v.Field("_ease", _ease);
  v.Field("_toPos", _toPos);
}

void NotifyCtrl::Awake() {
  _rectTransform = transform().AsRectTransform();
  _contentSizeFitter = GetComponent<engine::ContentSizeFitter>();
  if (_rectTransform) _originPos = _rectTransform->anchoredPosition();
}

void NotifyCtrl::Show(const std::string& message) {
  gameObject().SetActive(true);
  // Ends the previous run's tweens; its completion would otherwise hide the toast in the middle of
  // the new message.
  engine::Tweens::Kill(&gameObject());
  if (_message) _message->SetText(message);
  if (_canvasGroup) engine::UiTweens::Alpha(*_canvasGroup, 1.0f, _timeMove).SetEase(engine::Ease::OutQuint);
  engine::Ref<NotifyCtrl> self(this);
  engine::Tweens::Value(_originPos, _originPos + _toPos, _timeMove,
                        [self](engine::Vector2 p) {
                          if (self && self->_rectTransform) self->_rectTransform->SetAnchoredPosition(p);
                        })
      .SetEase(_ease)
      .SetTarget(&gameObject())
      .OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
      });
  // Comes after SetText, so the toast is laid out for the new message at once.
  if (_rectTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.Get());
}
