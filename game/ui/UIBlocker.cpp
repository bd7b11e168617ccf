/*
 * Switches the image's raycast target on and off; the image is found on first use, and without one
 * nothing happens.
 */
#include "game/ui/UIBlocker.h"

engine::Image* UIBlocker::ImageBlocker() {
  if (!_imageBlocker) _imageBlocker = GetComponent<engine::Image>();
  return _imageBlocker.Get();
}

void UIBlocker::Block() {
  if (engine::Image* image = ImageBlocker()) image->SetRaycastTarget(true);
}

void UIBlocker::Unblock() {
  if (engine::Image* image = ImageBlocker()) image->SetRaycastTarget(false);
}
