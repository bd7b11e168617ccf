/*
 * Moves a scroll view's content, by a tween in ScrollXTo and at once in ScrollTo. ScrollTo takes
 * the target's centre from world to screen space and on into the viewport's local space, using the
 * same camera for both steps.
 */
#include "game/core/ScrollRectExtensions.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

void ScrollRectExtensions::ScrollXTo(engine::ScrollRect& scrollRect, float value, float time, engine::Ease ease,
                                     std::function<void()> onComplete) {
  engine::RectTransform* content = scrollRect.content();
  if (!content) return;
  auto tween = engine::UiTweens::AnchorPosX(*content, value, time);
  tween.SetEase(ease);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void ScrollRectExtensions::ScrollTo(engine::ScrollRect& scrollRect, engine::RectTransform& target,
                                    const engine::Camera* uiCamera) {
  // Comes before the corners are read, so that they reflect the refreshed layout.
  engine::Canvas::RefreshAll();
  engine::RectTransform* content = scrollRect.content();
  engine::RectTransform* view = scrollRect.viewRect();
  if (!content || !view) return;
  auto corners = target.GetWorldCorners();
  // The midpoint of two opposite corners is the centre, wherever the target's pivot lies.
  engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, centre);
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screen, uiCamera, local);
  content->SetAnchoredPosition(content->anchoredPosition() + local);
}
