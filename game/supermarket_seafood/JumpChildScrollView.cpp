/*
 * Scrolls a content rectangle between its child pages with two arrow buttons. Awake binds each
 * button to a scroll in its direction, and Update shows or hides the buttons from the content's
 * current offsets. A press goes through ScrollTo, which collects the pages' x positions, lets
 * Target choose the destination and tweens the content there.
 */
#include "game/supermarket_seafood/JumpChildScrollView.h"

#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void JumpChildScrollView::Fields(engine::FieldVisitor& v) {
  v.Field("_ScrollRect", _ScrollRect);
  v.Field("_NextLeftBtn", _NextLeftBtn);
  v.Field("_NextRightBtn", _NextRightBtn);
  v.Field("_Children", _Children);
  v.Field("_Ease", _Ease);
  v.Field("_MoveTime", _MoveTime);
  v.Field("_DistanceToClose", _DistanceToClose);
}

void JumpChildScrollView::Awake() {
  if (_NextLeftBtn) _NextLeftBtn->onClick.Add(this, [this] { ScrollToLeftChild(_ScrollRect.Get(), _Children); });
  if (_NextRightBtn) _NextRightBtn->onClick.Add(this, [this] { ScrollToRightChild(_ScrollRect.Get(), _Children); });
}

void JumpChildScrollView::Update() {
  engine::RectTransform* content = _ScrollRect ? _ScrollRect->content() : nullptr;
  if (!content) return;
  // The offset is the distance of the content's edge from its anchor. With the default of 10, an
  // edge 9 units away hides the arrow and one 10 away shows it.
  if (_NextLeftBtn) _NextLeftBtn->gameObject().SetActive(std::fabs(content->offsetMin().x) >= _DistanceToClose);
  if (_NextRightBtn) _NextRightBtn->gameObject().SetActive(std::fabs(content->offsetMax().x) >= _DistanceToClose);
}

// With p = -500, pages at 0, 500 and 1000 and close = 10, the page at 500 is in place. Left picks
// 0 and returns 5; right picks 1000 and returns -1005.
std::optional<float> JumpChildScrollView::Target(float p, const std::vector<float>& childX, bool left, float close) {
  std::optional<float> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (float x : childX) {
    const bool onSide = left ? x < -p : x > -p;
    const float distance = std::fabs(p + x);
    // The page already in place is not a move: one press reaches the next page.
    if (!onSide || distance < close) continue;
    if (distance < bestDistance) {
      bestDistance = distance;
      // The 5 extra units must stay below close. After stopping at -1005, the page at 1000 is 5
      // away on the left side and is skipped, so a left press goes on to 500.
      best = left ? 5.0f - x : -5.0f - x;
    }
  }
  return best;
}

void JumpChildScrollView::ScrollTo(engine::ScrollRect* scrollRect,
                                   const std::vector<engine::Ref<engine::RectTransform>>& children, bool left) {
  engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) return;
  std::vector<float> xs;
  for (const auto& child : children)
    if (child) xs.push_back(child->anchoredPosition().x);
  const engine::Vector2 start = content->anchoredPosition();
  const std::optional<float> target = Target(start.x, xs, left, _DistanceToClose);
  if (!target) return;
  // The previous scroll is ended first, or two tweens would write the content's position at once.
  // When there is no target the method has already returned, and a running scroll goes on.
  engine::Tweens::Kill(_LeanId);
  engine::Tween tween = engine::UiTweens::AnchorPos(*content, {*target, start.y}, _MoveTime).SetEase(_Ease);
  _LeanId = tween.id();
}

void JumpChildScrollView::ScrollToLeftChild(engine::ScrollRect* scrollRect,
                                            const std::vector<engine::Ref<engine::RectTransform>>& children) {
  ScrollTo(scrollRect, children, true);
}

void JumpChildScrollView::ScrollToRightChild(engine::ScrollRect* scrollRect,
                                             const std::vector<engine::Ref<engine::RectTransform>>& children) {
  ScrollTo(scrollRect, children, false);
}
