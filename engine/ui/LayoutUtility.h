// Sizes an object reports to layout: the highest-priority answer among its enabled layout
// elements, a negative answer meaning "no opinion".
#pragma once

namespace engine {

class RectTransform;

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);        // axis 0: width, 1: height
float GetPreferredSize(const RectTransform& rect, int axis);  // never below the minimum
float GetFlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);  // a LayoutElement with ignoreLayout
}  // namespace LayoutUtility

}  // namespace engine
