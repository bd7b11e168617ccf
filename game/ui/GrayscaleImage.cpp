#include "game/ui/GrayscaleImage.h"

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

using engine::Color;
using engine::Sprite;
using engine::Texture2D;

Color GrayscaleImage::ToGray(Color c) {
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l, c.a};
}

void GrayscaleImage::Start() {
  if (!_isLoaded) {
    if (Build()) _isLoaded = true;
  }
}

void GrayscaleImage::LoadOriginTexture() { Build(); }

bool GrayscaleImage::Build() {
  if (!_image) _image = GetComponent<engine::Image>();
  Sprite* sprite = _image ? _image->sprite() : nullptr;
  std::shared_ptr<Texture2D> source = sprite ? sprite->texture() : nullptr;
  if (!source) {
    engine::Log::Error("GrayscaleImage on '{}' needs an image with a readable sprite.", path());
    return false;
  }
  engine::Rect r = sprite->textureRect();
  const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > source->width() || y0 + h > source->height()) {
    engine::Log::Error("GrayscaleImage on '{}': the sprite's rectangle is outside its texture.", path());
    return false;
  }
  // The copies' pixels are made from the source's when first read (drawn): a locked button
  // that is never drawn, or never shown in colour, costs no pixel work.
  const auto region = [source, x0, y0, w, h](bool gray) {
    return [source, x0, y0, w, h, gray](std::vector<engine::Color32>& out) {
      const std::vector<engine::Color32>& all = source->Pixels();
      out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
      // A colour's gray is worked out once per run of that colour (placeholder art is one
      // colour throughout).
      engine::Color32 lastIn{}, lastOut{};
      bool known = false;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const engine::Color32 c = all[static_cast<std::size_t>(y0 + y) * source->width() + x0 + x];
          if (gray && (!known || !(c == lastIn))) {
            lastIn = c, lastOut = ToGray(Color::From32(c)).ToColor32(), known = true;
          }
          out[static_cast<std::size_t>(y) * w + x] = gray ? lastOut : c;
        }
      // Copies of placeholder art stay placeholders, so they are drawn like the original.
      return source->placeholder();
    };
  };
  _originalTexture = Texture2D::Deferred(w, h, region(false));
  _grayscaleTexture = Texture2D::Deferred(w, h, region(true));
  engine::Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
  originalSprite_ = Sprite::Create(_originalTexture, whole, {0.5f, 0.5f});
  grayscaleSprite_ = Sprite::Create(_grayscaleTexture, whole, {0.5f, 0.5f});
  return true;
}

void GrayscaleImage::SetState(bool enableGray) {
  if (!_isLoaded) {
    if (!Build()) return;
    _isLoaded = true;
  }
  if (!_image) return;
  // The image keeps a plain pointer: the sprites it may show live as long as this component.
  _image->SetSprite(enableGray ? grayscaleSprite_.get() : originalSprite_.get());
}
