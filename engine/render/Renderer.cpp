// Renderer: frame drawing, the render-phase system and the screen-capture source.
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/ScreenCapture.h"
#include "engine/media/Texture2D.h"
#include "engine/render/FontCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OverlayLayer.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Captures read the frame the renderer drew last.
class RendererCapture : public ScreenCaptureSource {
 public:
  explicit RendererCapture(Renderer& renderer) : renderer_(renderer) {}
  std::shared_ptr<Texture2D> Capture() override { return renderer_.LastFrame(); }

 private:
  Renderer& renderer_;
};
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderTarget> target)
    : target_(std::move(target)),
      textures_(std::make_unique<TextureCache>(target_->renderer())),
      fonts_(std::make_unique<FontCache>()),
      painter_(std::make_unique<Painter>(target_->renderer())),
      text_(std::make_unique<TextPainter>(*painter_, *textures_, *fonts_)) {}

Renderer::~Renderer() { Detach(); }

std::unique_ptr<Renderer> Renderer::Offscreen() {
  auto target = OffscreenTarget::Create(Screen::width(), Screen::height());
  if (!target) return nullptr;
  return std::make_unique<Renderer>(std::move(target));
}

void Renderer::DrawFrame() {
  painter_->Clear(background);
  UiRenderer(*painter_, *textures_, *text_, target_->width(), target_->height(),
             Settings::Flag("/debug/placeholderNames"))
      .DrawScene();
  if (Runtime::TryCurrent()) {
    OverlayPainter overlay(*painter_, *text_, target_->width(), target_->height());
    OverlayLayer::Current().Draw(overlay);
  }
  textures_->EndFrame();
}

std::shared_ptr<Texture2D> Renderer::LastFrame() const {
  return Texture2D::FromTopDown(target_->width(), target_->height(), target_->ReadPixels());
}

bool Renderer::SavePng(const std::filesystem::path& file) {
  DrawFrame();
  std::vector<uint8_t> png = ImageCodec::EncodePng(target_->width(), target_->height(), target_->ReadPixels());
  std::string bytes(png.begin(), png.end());
  if (!Files::WriteAllText(file, bytes)) {
    Log::Error("Cannot write the screenshot '{}'", file.string());
    return false;
  }
  return true;
}

void Renderer::Attach(Runtime& runtime) {
  Detach();
  runtime_ = &runtime;
  system_ = runtime.AddSystem(FramePhase::Render, [this] {
    DrawFrame();
    target_->Present();
  });
  ScreenCapture::SetSource(std::make_unique<RendererCapture>(*this));
}

void Renderer::Detach() {
  if (!runtime_) return;
  runtime_->RemoveSystem(system_);
  if (Runtime::TryCurrent() == runtime_) ScreenCapture::SetSource(nullptr);
  runtime_ = nullptr;
}

}  // namespace engine
