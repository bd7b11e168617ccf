// Renderer: frame recording, the unchanged-frame skip, the render-phase system and the
// screen-capture source.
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
#include "engine/render/PictureCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShapeCache.h"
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

// Members are built in declaration order, so the target exists before the caches ask it for its
// SDL renderer. Destruction runs the other way, and the caches release their textures before the
// target goes.
Renderer::Renderer(std::unique_ptr<RenderTarget> target)
    : target_(std::move(target)),
      textures_(std::make_unique<TextureCache>(target_->renderer())),
      shapes_(std::make_unique<ShapeCache>(target_->renderer())),
      pictures_(std::make_unique<PictureCache>(target_->renderer())),
      fonts_(std::make_unique<FontCache>()),
      painter_(std::make_unique<Painter>(*textures_, *shapes_)),
      text_(std::make_unique<TextPainter>(*painter_, *textures_, *fonts_, pictures_.get())) {}

// The system registered with the runtime captures this object, so it has to be removed first.
Renderer::~Renderer() { Detach(); }

std::unique_ptr<Renderer> Renderer::Offscreen() {
  auto target = OffscreenTarget::Create(Screen::width(), Screen::height());
  if (!target) return nullptr;
  return std::make_unique<Renderer>(std::move(target));
}

void Renderer::Record(DrawList& list) {
  painter_->Begin(list);
  painter_->Clear(background);
  const int w = target_->width(), h = target_->height();
  UiRenderer(*painter_, *textures_, *pictures_, *text_, w, h, Settings::Flag("/debug/placeholderNames")).DrawScene();
  if (Runtime::TryCurrent()) {
    // A target 1600 wide for a screen 800 wide gives a scale of 2. The minimum of 1 keeps a zero
    // screen width from dividing by zero.
    OverlayPainter overlay(*painter_, *text_, Screen::width(), Screen::height(),
                           static_cast<float>(w) / static_cast<float>(std::max(1, Screen::width())), pictures_.get());
    OverlayLayer::Current().Draw(overlay);
  }
  list.DropHidden(w, h);
  list.TrimHiddenFills();
}

void Renderer::EndFrame() {
  textures_->EndFrame();
  shapes_->EndFrame();
  pictures_->EndFrame();
}

// Plays the recording without comparing or presenting it, and keeps it in shown_ as what the next
// RenderFrame compares with.
void Renderer::DrawFrame() {
  Record(shown_);
  shownChanges_ = Changes();
  shownValid_ = true;
  shown_.Play(target_->renderer(), target_->surface());
  EndFrame();
}

void Renderer::RenderFrame() {
  Record(next_);
  // Read after recording, which can itself make textures, and before EndFrame, which can release
  // some that the list names. A release there makes the counts differ next time, so that frame is
  // drawn again.
  const uint64_t changes = Changes();
  // Equal lists alone would not prove equal pixels, since a new texture may be given the address
  // of a released one.
  if (shownValid_ && changes == shownChanges_ && next_ == shown_) {
    ++framesSkipped_;
    // A skipped frame still counts as a frame for the caches: their textures were used and the
    // raster budget has to start again.
    EndFrame();
    return;
  }
  next_.Play(target_->renderer(), target_->surface());
  target_->Present();
  // The list just played becomes the reference, and the old one is reused for the next recording.
  std::swap(next_, shown_);
  shownChanges_ = changes;
  shownValid_ = true;
  ++framesDrawn_;
  EndFrame();
}

uint64_t Renderer::Changes() const { return textures_->changes() + shapes_->changes() + pictures_->changes(); }

bool Renderer::LogicalSize() const {
  return target_->width() == Screen::width() && target_->height() == Screen::height();
}

std::vector<Color32> Renderer::ScreenPixels() {
  if (LogicalSize()) {
    DrawFrame();
    return target_->ReadPixels();
  }
  if (!logical_) logical_ = Offscreen();
  // Without a helper renderer the caller still gets a buffer of the full logical size, with
  // value-initialised pixels.
  if (!logical_) return std::vector<Color32>(static_cast<std::size_t>(Screen::width()) * Screen::height());
  // The helper has its own background, so the colour is copied before each capture in case it
  // changed.
  logical_->background = background;
  return logical_->ScreenPixels();
}

std::shared_ptr<Texture2D> Renderer::LastFrame() {
  const std::vector<Color32> pixels = LogicalSize() ? target_->ReadPixels() : ScreenPixels();
  return Texture2D::FromTopDown(Screen::width(), Screen::height(), pixels);
}

bool Renderer::SavePng(const std::filesystem::path& file) {
  std::vector<uint8_t> png = ImageCodec::EncodePng(Screen::width(), Screen::height(), ScreenPixels());
  // The string serves only as a byte buffer; it keeps its length, so zero bytes inside the PNG
  // survive.
  std::string bytes(png.begin(), png.end());
  if (!Files::WriteAllText(file, bytes)) {
    Log::Error("Cannot write the screenshot '{}'", file.string());
    return false;
  }
  return true;
}

void Renderer::Attach(Runtime& runtime) {
  // Attaching again first removes the earlier system, so one renderer does not draw twice a frame.
  Detach();
  runtime_ = &runtime;
  shownValid_ = false;
  system_ = runtime.AddSystem(FramePhase::Render, [this] { RenderFrame(); });
  ScreenCapture::SetSource(std::make_unique<RendererCapture>(*this));
}

void Renderer::Detach() {
  if (!runtime_) return;
  runtime_->RemoveSystem(system_);
  // When another runtime is current, the capture source is left as it is, since it may belong to
  // that run.
  if (Runtime::TryCurrent() == runtime_) ScreenCapture::SetSource(nullptr);
  runtime_ = nullptr;
}

}  // namespace engine
