/*
 * Resizes its own rectangle, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Registration spans the object's whole life, not just the time it is enabled, and the destructor
// must undo it.
ContentSizeFitter::ContentSizeFitter() { LayoutRebuilder::Register(this); }
ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }

// Axis 0 is horizontal and 1 vertical, which also indexes fit_. An unconstrained axis keeps its
// size.
void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = transform().AsRectTransform();
  if (!rt || fit_[axis] == FitMode::Unconstrained) return;
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                              : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

QUIMBEL_ENUM_NAMES(ContentSizeFitter::FitMode, {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                   {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                   {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"})

void ContentSizeFitter::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("horizontalFit", fit_[0]);
  v.Field("verticalFit", fit_[1]);
}

}  // namespace engine
