// ScreenCapture: the whole screen as a readable texture. The render layer installs the source;
// without one (headless) the capture is a blank texture of the logical screen's size.
#pragma once

#include <memory>

namespace engine {

class Texture2D;

class ScreenCaptureSource {
 public:
  virtual ~ScreenCaptureSource() = default;
  virtual std::shared_ptr<Texture2D> Capture() = 0;
};

class ScreenCapture {
 public:
  static constexpr int kLogicalWidth = 1080;
  static constexpr int kLogicalHeight = 1920;

  // Call after the end of the frame so that the frame has been drawn.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  static void SetSource(std::unique_ptr<ScreenCaptureSource> source);  // this run's
};

}  // namespace engine
