// The icon placement geometry.
#include "game/ads_analytics/IconAdsPacement.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using engine::Vector2;
using engine::sdk::IconPosition;

// Works out an icon ad's placement from the object it sits on. Awake overwrites the serialized id,
// position, offsets and size when _initByGameObjectInfo is set and the transform is a rectangle;
// otherwise the values set in the editor stand. GetOffsetFromAnchor is a separate helper that
// Awake does not use.
void IconAdsPacement::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_initByGameObjectInfo", _initByGameObjectInfo);
  v.Field("_placementID", _placementID);
  v.Field("_xOffset", _xOffset);
  v.Field("_yOffset", _yOffset);
  v.Field("_size", _size);
  v.Field("_position", _position);
}

Vector2 IconAdsPacement::GetOffsetFromAnchor(const engine::RectTransform& rect) {
  const engine::RectTransform* parent = rect.parentRect();
  if (!parent) throw std::invalid_argument("RectTransform does not have a parent RectTransform.");
  const engine::Rect p = parent->rect();
  const Vector2 a = rect.anchoredPosition();
  // With a parent 400 wide, anchor minimum 1, pivot 0.5 and anchored x of -20, the result is -20 +
  // 400 * 0.5 = 180.
  return {a.x + p.width * (rect.anchorMin().x - rect.pivot().x),
          a.y + p.height * (rect.anchorMin().y - rect.pivot().y)};
}

IconPosition IconAdsPacement::PositionFromAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  struct Entry {
    Vector2 anchor;
    IconPosition position;
  };
  static constexpr Entry kTable[] = {
      {{0, 1}, IconPosition::TopLeft},        {{0.5f, 1}, IconPosition::TopCenter},
      {{1, 1}, IconPosition::TopRight},       {{0, 0.5f}, IconPosition::CenterLeft},
      {{0.5f, 0.5f}, IconPosition::Centered}, {{1, 0.5f}, IconPosition::CenterRight},
      {{0, 0}, IconPosition::BottomLeft},     {{0.5f, 0}, IconPosition::BottomCenter},
      {{1, 0}, IconPosition::BottomRight},
  };
  const auto equal = [](Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Compares the squared distance, so anchors match when they lie within about 0.00001 of each
    // other; a difference of 0.001 gives 0.000001 and fails.
    return dx * dx + dy * dy < 9.9999994e-11f;
  };
  for (const Entry& e : kTable)
    if (equal(anchorMin, e.anchor) && equal(anchorMax, e.anchor)) return e.position;
  return IconPosition::Centered;
}

void IconAdsPacement::Awake() {
  if (!_initByGameObjectInfo) return;
  _rectTransform = transform().AsRectTransform();
  if (!_rectTransform) return;
  _placementID = gameObject().name();
  _position = PositionFromAnchors(_rectTransform->anchorMin(), _rectTransform->anchorMax());
  const engine::Vector3 world = _rectTransform->position();
  const float dpi = engine::Screen::dpi();
  // The cast drops the fraction: 250 at 160 dpi is 1.56 and is stored as 1.
  _xOffset = static_cast<int>(world.x / dpi);
  _yOffset = static_cast<int>(world.y / dpi);
  // The width is cut to a whole number and then limited: 50 becomes 70, 96.8 becomes 96 and 300
  // becomes 120.
  _size = std::clamp(static_cast<int>(_rectTransform->rect().width), MinimumSize, MaximumSize);
}
