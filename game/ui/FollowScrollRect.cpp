/*
 * Recomputes the element's height whenever the scroll view reports a change. Nothing is placed
 * before the first such report or a direct call to OnScroll.
 */
#include "game/ui/FollowScrollRect.h"

void FollowScrollRect::Fields(engine::FieldVisitor& v) {
  v.Field("_scrollRect", _scrollRect);
  v.Field("YOffset", YOffset);
}

void FollowScrollRect::Awake() {
  _rectTransform = transform().AsRectTransform();
  if (!_scrollRect) return;
  engine::Ref<FollowScrollRect> self(this);
  _scrollRect->onValueChanged.Add(this, [self](engine::Vector2) {
    if (self) self->OnScroll();
  });
}

void FollowScrollRect::OnScroll() {
  if (!_scrollRect || !_rectTransform) return;
  engine::RectTransform* content = _scrollRect->content();
  engine::RectTransform* view = _scrollRect->viewRect();
  if (!content || !view) return;
  // With content 2000 high, a view of 800 and 300 scrolled, 900 remain and y is YOffset - 900; at
  // 1200 scrolled it is YOffset.
  float y = YOffset - (content->rect().height - view->rect().height - content->anchoredPosition().y);
  _rectTransform->SetAnchoredPosition({_rectTransform->anchoredPosition().x, y});
}
