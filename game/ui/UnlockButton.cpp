#include "game/ui/UnlockButton.h"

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
}

void UnlockButton::ReloadGrayImage() {
  if (_grayscaleImage) _grayscaleImage->LoadOriginTexture();
}
