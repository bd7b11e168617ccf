/*
 * Turns a lock state into a picture. SetState lets the base class handle the state first, then
 * takes the unlock or the lock path. Each path either swaps a sprite through Show or sets the
 * GrayscaleImage, as _lockType decides. Both component references are looked up on first use and
 * then kept.
 */
#include "game/ui/ImageUnlockable.h"

#include "engine/core/Log.h"

void ImageUnlockable::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_lockType", _lockType);
  v.Field("_lockSprite", _lockSprite);
  v.Field("_unlockSprite", _unlockSprite);
  v.Field("_resetNativeSize", _resetNativeSize);
  v.Field("_Grayscale", m_Grayscale);
  v.Field("_Img", m_Img);
}

GrayscaleImage* ImageUnlockable::Grayscale() {
  if (!m_Grayscale) m_Grayscale = GetComponent<GrayscaleImage>();
  return m_Grayscale.Get();
}

engine::Image* ImageUnlockable::Img() {
  if (!m_Img) m_Img = GetComponent<engine::Image>();
  return m_Img.Get();
}

void ImageUnlockable::SetState(LockState state) {
  Super::SetState(state);
  // Any state other than Unlock takes the lock path.
  if (state == LockState::Unlock) {
    ChangeToUnLock();
  } else {
    ChangeToLock();
  }
}

void ImageUnlockable::Show(engine::Sprite* sprite) {
  engine::Image* img = Img();
  if (!img) return;
  img->SetSprite(sprite);
  // Must follow SetSprite, so that the size is that of the new sprite.
  if (_resetNativeSize) img->SetNativeSize();
}

void ImageUnlockable::ChangeToUnLock() {
  if (_lockType == LockType::SwapSprite) {
    // The swap mode never looks for a GrayscaleImage, so lacking one is no error here.
    Show(_unlockSprite);
  } else if (GrayscaleImage* g = Grayscale()) {
    g->SetState(true);
  } else {
    engine::Log::Error("ImageUnlockable on '{}' has no GrayscaleImage.", path());
  }
}

void ImageUnlockable::ChangeToLock() {
  if (_lockType == LockType::SwapSprite) {
    Show(_lockSprite);
  } else if (GrayscaleImage* g = Grayscale()) {
    g->SetState(false);
  } else {
    engine::Log::Error("ImageUnlockable on '{}' has no GrayscaleImage.", path());
  }
}
