// ScreenCapture: the run's source or a blank screen.
#include "engine/media/ScreenCapture.h"

#include "engine/core/RunLocal.h"
#include "engine/media/Texture2D.h"

namespace engine {

namespace {
// Keeps one capture source per run and returns its picture, or an opaque black texture of the
// logical size.
struct CaptureSlot {
  std::unique_ptr<ScreenCaptureSource> source;
};
}  // namespace

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  auto& slot = RunLocal<CaptureSlot>();
  if (slot.source)
    if (auto t = slot.source->Capture()) return t;
  return std::make_shared<Texture2D>(kLogicalWidth, kLogicalHeight, Color32{0, 0, 0, 255});
}

void ScreenCapture::SetSource(std::unique_ptr<ScreenCaptureSource> source) {
  RunLocal<CaptureSlot>().source = std::move(source);
}

}  // namespace engine
