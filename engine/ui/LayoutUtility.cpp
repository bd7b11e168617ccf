/*
 * Answers layout size queries by scanning an object's components and letting the highest
 * layoutPriority win. The three size getters differ only in the lambda they pass to Property, and
 * a component that ExecuteEvents::Receives rejects has no say, in sizes or in IgnoresLayout.
 */
#include "engine/ui/LayoutUtility.h"

#include <functional>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutUtility {

namespace {
float Property(const RectTransform& rect, float fallback, const std::function<float(const ILayoutElement&)>& get) {
  float best = fallback;
  int bestPriority = -1000000;
  for (const auto& c : rect.gameObject().components()) {
    auto* e = As<ILayoutElement>(static_cast<const Component*>(c.get()));
    if (!e || !ExecuteEvents::Receives(c.get())) continue;
    int priority = e->layoutPriority();
    if (priority < bestPriority) continue;
    float value = get(*e);
    // Dropped before bestPriority can rise, so an element without an opinion does not hide one of
    // lower priority.
    if (value < 0.0f) continue;
    if (priority > bestPriority) {
      best = value;
      // Equal priorities compete by larger value: priorities 0, 0, 1 with values 30, 50, 20 give
      // 50 and then 20.
      bestPriority = priority;
    } else if (value > best) {
      best = value;
    }
  }
  return best;
}
}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, 0.0f, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = Property(
      rect, 0.0f, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
  // The minimum may come from a different component than the preferred size, so the two are
  // compared here.
  float min = GetMinSize(rect, axis);
  return preferred > min ? preferred : min;
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, 0.0f,
                  [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

bool IgnoresLayout(const RectTransform& rect) {
  for (const auto& c : rect.gameObject().components()) {
    auto* i = As<ILayoutIgnorer>(static_cast<const Component*>(c.get()));
    if (i && ExecuteEvents::Receives(c.get()) && i->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine::LayoutUtility
