/*
 * Routes each click to one of two events according to the lock flag, and repaints the button's
 * look when SetIsLock changes that flag. The click handler reads the flag at click time, so a
 * later change needs no new subscription.
 */
#include "game/ui/UnlockButton.h"

void UnlockButton::Fields(engine::FieldVisitor& v) {
  v.Field("_isLock", _isLock);
  v.Field("_lockedImages", _lockedImages);
  v.Field("_lockedTexts", _lockedTexts);
  v.Field("_lockedTextColor", _lockedTextColor);
}

void UnlockButton::Awake() {
  _grayscaleImage = GetComponent<GrayscaleImage>();
  _button = GetComponent<engine::Button>();
  if (!_button) return;
  engine::Ref<UnlockButton> self(this);
  _button->onClick.Add(this, [self] {
    if (!self) return;
    if (self->_isLock) {
      self->clickOnLock.Invoke();
    } else {
      self->clickOnUnlock.Invoke();
    }
  });
}

void UnlockButton::SetIsLock(bool locked) {
  _isLock = locked;
  if (_grayscaleImage) _grayscaleImage->SetState(locked);
  for (const auto& image : _lockedImages)
    if (image) image->SetState(locked);
  // Saves the colours before the loop below dims them. With two texts the first call sees 0
  // against 2 and records both; later calls see 2 against 2 and keep them, so a repeated lock
  // can't save the dim colour as the original. A null text gets a placeholder to keep the indexes
  // aligned.
  if (textColors_.size() != _lockedTexts.size()) {
    textColors_.clear();
    for (const auto& text : _lockedTexts) textColors_.push_back(text ? text->color() : engine::Color{});
  }
  for (size_t i = 0; i < _lockedTexts.size(); ++i)
    if (_lockedTexts[i]) _lockedTexts[i]->SetColor(locked ? _lockedTextColor : textColors_[i]);
}

void UnlockButton::ReloadGrayImage() {
  if (_grayscaleImage) _grayscaleImage->LoadOriginTexture();
}
