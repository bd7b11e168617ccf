#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() { LayoutRebuilder::Register(this); }
ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = transform().AsRectTransform();
  if (!rt || fit_[axis] == FitMode::Unconstrained) return;
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
