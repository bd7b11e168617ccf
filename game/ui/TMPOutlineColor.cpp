/*
 * Starts a routine on enabling that waits for the end of the frame, then writes width and color to
 * the text found in Awake, if there is one.
 */
#include "game/ui/TMPOutlineColor.h"

void TMPOutlineColor::Fields(engine::FieldVisitor& v) {
  v.Field("_width", _width);
  v.Field("_color", _color);
}

void TMPOutlineColor::OnEnable() { StartCoroutine(ApplyAtEndOfFrame(this)); }

engine::Routine TMPOutlineColor::ApplyAtEndOfFrame(TMPOutlineColor* self) {
  co_await engine::WaitForEndOfFrame{};
  if (!self->_text) co_return;
  self->_text->SetOutlineWidth(self->_width);
  self->_text->SetOutlineColor(self->_color);
}
