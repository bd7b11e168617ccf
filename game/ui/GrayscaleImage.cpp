#include "game/ui/GrayscaleImage.h"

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
  int w = static_cast<int>(r.width);
  int h = static_cast<int>(r.height);
  std::vector<Color> pixels = source->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), w, h);
  _originalTexture = std::make_shared<Texture2D>(w, h);
  _originalTexture->SetPixels(0, 0, w, h, pixels);
  _originalTexture->Apply();
  for (Color& c : pixels) c = ToGray(c);
  _grayscaleTexture = std::make_shared<Texture2D>(w, h);
  _grayscaleTexture->SetPixels(0, 0, w, h, pixels);
  _grayscaleTexture->Apply();
  // Copies of placeholder art stay placeholders, so they are drawn like the original.
  _originalTexture->SetPlaceholder(source->placeholder());
  _grayscaleTexture->SetPlaceholder(source->placeholder());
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
