/*
 * Finds the object's image on first use, keeps it, and gives it the sprite for the requested
 * state; without an image the request is dropped.
 */
#include "game/ui/ImageState.h"

void ImageState::Fields(engine::FieldVisitor& v) {
  v.Field("_image", _image);
  v.Field("_on", _on);
  v.Field("_off", _off);
}

engine::Image* ImageState::Img() {
  if (!_image) _image = GetComponent<engine::Image>();
  return _image.Get();
}

void ImageState::SetState(IMGState state) {
  engine::Image* img = Img();
  if (!img) return;
  if (state == IMGState::OFF) {
    img->SetSprite(_off);
  } else if (state == IMGState::ON) {
    img->SetSprite(_on);
  }
}
