/*
 * Waits for the end of the frame, then copies the chosen dimensions of the target once; later
 * changes of the target's size are not followed.
 */
#include "game/ui/FitToTarget.h"

void FitToTarget::Fields(engine::FieldVisitor& v) {
  v.Field("_fitW", _fitW);
  v.Field("_fitH", _fitH);
  v.Field("_target", _target);
  v.Field("_rectTransform", _rectTransform);
}

engine::Routine FitToTarget::FitAtEndOfFrame(FitToTarget* self) {
  co_await engine::WaitForEndOfFrame{};
  // A rectangle set through the fields is kept; otherwise the object's own is used.
  if (!self->_rectTransform) self->_rectTransform = self->transform().AsRectTransform();
  if (!self->_target || !self->_rectTransform) co_return;
  using Axis = engine::RectTransform::Axis;
  if (self->_fitH) self->_rectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, self->_target->rect().height);
  if (self->_fitW) self->_rectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, self->_target->rect().width);
}
