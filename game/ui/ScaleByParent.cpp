/*
 * Computes one uniform scale from the parent's size and the element's own longer side. It runs
 * only when Fit is called, so a later change of size needs another call.
 */
#include "game/ui/ScaleByParent.h"

#include <algorithm>

#include "engine/core/Log.h"

void ScaleByParent::Fields(engine::FieldVisitor& v) {
  v.Field("_defaultOffset", _defaultOffset);
  v.Field("_byParentW", _byParentW);
}

void ScaleByParent::Fit(float offset) {
  if (!_rectTransform) _rectTransform = transform().AsRectTransform();
  // Both rects are kept once found and not looked up again.
  if (!_parentRect && transform().parent()) _parentRect = transform().parent()->AsRectTransform();
  if (!_rectTransform || !_parentRect) return;
  engine::Vector2 own = _rectTransform->sizeDelta();
  float longer = std::max(own.x, own.y);
  if (longer <= 0.0f) {
    engine::Log::Warning("ScaleByParent on '{}' has a zero size; not fitted.", path());
    return;
  }
  engine::Vector2 parent = _parentRect->sizeDelta();
  // With _defaultOffset 0.5, offset 1, a parent width of 800 and an element of 200 by 100, s is
  // 0.5 * 800 / 200 = 2, making the longer side 400.
  float s = _defaultOffset * (_byParentW ? parent.x : parent.y) / longer * offset;
  transform().SetLocalScale({s, s, s});
}
