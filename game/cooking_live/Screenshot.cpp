/*
 * Turns a captured texture into a centred sprite, sizes the image to it and shifts it against the
 * captured area's offset.
 */
#include "game/cooking_live/Screenshot.h"

void Screenshot::Fields(engine::FieldVisitor& v) {
  v.Field("_screenshootIMG", _screenshootIMG);
  v.Field("_frame", _frame);
}

void Screenshot::SetInfo(const std::shared_ptr<engine::Texture2D>& image, const engine::RectTransform& screenshotArea) {
  if (!_screenshootIMG || !image) return;
  const auto w = static_cast<float>(image->width());
  const auto h = static_cast<float>(image->height());
  sprite_ = engine::Sprite::Create(image, {0, 0, w, h}, {0.5f, 0.5f});
  _screenshootIMG->SetSprite(sprite_.get());
  _screenshootIMG->SetNativeSize();
  auto* rect = _screenshootIMG->transform().AsRectTransform();
  if (!rect) return;
  rect->SetSizeDelta({w, h});
  const engine::Vector3 at = screenshotArea.localPosition();
  // An area at (120, -40) puts the image at (-120, 40), which cancels the area's own offset.
  rect->SetAnchoredPosition({-at.x, -at.y});
}
