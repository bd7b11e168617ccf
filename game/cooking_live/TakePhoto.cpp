/*
 * Captures the screen, shows the picture in the holder and writes it to the gallery on request.
 * The capture is a coroutine that hides objects, grabs the frame, then shows the photo and runs
 * the two callbacks half a second apart. The texture and sprite it leaves behind are what
 * SavePhotoToDevice needs, until CleanPhoto drops them. The next file number lives in the
 * preferences, so it carries over between sessions.
 */
#include "game/cooking_live/TakePhoto.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/media/Gallery.h"
#include "engine/media/ScreenCapture.h"

void TakePhoto::Fields(engine::FieldVisitor& v) {
  v.Field("_imageHolder", _imageHolder);
  v.Field("plash", plash);
  v.Field("_screenshotBtn", _screenshotBtn);
  v.Field("_disnableObjects", _disnableObjects);
}

int TakePhoto::INDEX_SAVE_IMAGE() { return engine::Preferences::GetInt(kIndexKey, 0); }

void TakePhoto::SetINDEX_SAVE_IMAGE(int value) {
  engine::Preferences::SetInt(kIndexKey, value);
  engine::Preferences::Save();
}

void TakePhoto::Awake() {
  if (!_screenshotBtn) return;
  engine::Ref<TakePhoto> self(this);
  _screenshotBtn->onClick.Add(this, [self] {
    if (self) self->TakeScreenshotNow(nullptr, nullptr, {});
  });
}

void TakePhoto::TakeScreenshotNow(std::function<void()> onPhoto, std::function<void()> onPhotoDelay, const std::any&) {
  StartCoroutine(Capture(this, std::move(onPhoto), std::move(onPhotoDelay)));
}

void TakePhoto::SetObjectsActive(bool active) {
  for (auto& object : _disnableObjects)
    if (object) object->SetActive(active);
}

engine::Routine TakePhoto::Capture(TakePhoto* self, std::function<void()> onPhoto, std::function<void()> onPhotoDelay) {
  self->SetObjectsActive(false);
  if (self->_screenshotBtn) self->_screenshotBtn->gameObject().SetActive(false);
  // The wait stands between hiding and capturing so that the captured frame is drawn without the
  // objects and the button.
  co_await engine::WaitForEndOfFrame{};
  // The frame is already drawn, so the button can return now without appearing in the photo.
  if (self->_screenshotBtn) self->_screenshotBtn->gameObject().SetActive(true);
  self->_photoScreenShot = engine::ScreenCapture::CaptureScreenshotAsTexture();
  // Started after the capture, which keeps the flash itself out of the picture.
  if (self->plash) {
    self->plash->gameObject().SetActive(true);
    self->plash->Play();
  }
  co_await engine::WaitForSeconds{0.5f};
  // CleanPhoto may have dropped the texture during the wait; then no photo is shown, but both
  // callbacks still run.
  if (self->_imageHolder && self->_photoScreenShot) {
    const auto& photo = self->_photoScreenShot;
    self->photoSprite_ = engine::Sprite::Create(
        photo, {0, 0, static_cast<float>(photo->width()), static_cast<float>(photo->height())}, {0.5f, 0.5f});
    self->_imageHolder->SetSprite(self->photoSprite_.get());
    self->_imageHolder->SetNativeSize();
  }
  if (onPhoto) onPhoto();
  co_await engine::WaitForSeconds{0.5f};
  if (onPhotoDelay) onPhotoDelay();
  // The hidden objects come back last, about one second after the capture and after both
  // callbacks.
  self->SetObjectsActive(true);
}

void TakePhoto::CleanPhoto() {
  // The holder was given a plain pointer, so it has to let go before the sprite is reset. If it
  // shows another sprite by now, that one is left alone.
  if (_imageHolder && photoSprite_ && _imageHolder->sprite() == photoSprite_.get()) _imageHolder->SetSprite(nullptr);
  photoSprite_.reset();
  _photoScreenShot.reset();
  if (plash) plash->gameObject().SetActive(false);
}

void TakePhoto::SavePhotoToDevice() {
  // Saves only while the holder still shows this photo, so a call before a capture or after
  // CleanPhoto does nothing.
  if (!_imageHolder || !photoSprite_ || _imageHolder->sprite() != photoSprite_.get() || !_photoScreenShot) return;
  // Never over a picture already in the album: the first free number from the stored one.
  int index = std::max(INDEX_SAVE_IMAGE(), 0);
  while (engine::Files::Exists(engine::Gallery::AlbumFolder(kAlbum) / FileName(index))) ++index;
  engine::Ref<TakePhoto> self(this);
  engine::Gallery::SaveImageToGallery(_photoScreenShot->EncodeToPNG(), kAlbum, FileName(index),
                                      [index](bool success, const std::string& path) {
                                        engine::Log::Info("Media save result: {} {}", success ? "True" : "False", path);
                                        // A failed save leaves the stored number as it was. With 4
                                        // stored and files 4 and 5 in the album, the photo is
                                        // saved as 6 and 7 is stored.
                                        if (success) SetINDEX_SAVE_IMAGE(index + 1);
                                      });
}
