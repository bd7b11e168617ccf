// IPhoto: a component that takes a photo of the screen and can clean it up.
#pragma once

#include <any>
#include <functional>

class IPhoto {
 public:
  virtual ~IPhoto() = default;
  // Captures the screen; onPhoto once the photo is shown, onPhotoDelay a moment later.
  virtual void TakeScreenshotNow(std::function<void()> onPhoto, std::function<void()> onPhotoDelay,
                                 const std::any& dataCharacterShow) = 0;
  virtual void CleanPhoto() = 0;
};
