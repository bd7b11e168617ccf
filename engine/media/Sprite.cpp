// Sprite: the readable texture and the JSON fields.
#include "engine/media/Sprite.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/PictureSet.h"
#include "engine/media/Texture2D.h"

namespace engine {

// Describes an image by its JSON fields and makes the readable texture on first request. The
// picture is tried first, then the PNG, then a fill in the sprite's colour, and the result is
// cached. A sprite made from a texture region carries its texture and rectangle from the start;
// others report a region from the origin at their full size.
Rect Sprite::textureRect() const {
  if (hasRect_) return rect_;
  return {0, 0, size.x, size.y};
}

std::shared_ptr<Texture2D> Sprite::texture() const {
  if (texture_) return texture_;
  const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
  if (!picturePath.empty() && ImageCodec::HasSvgDecoder()) {
    // A failed picture only warns and goes on to the PNG.
    if (auto image = ImageCodec::DecodeSvg(picturePath, w, h)) {
      texture_ = Texture2D::FromTopDown(image->width, image->height, image->pixels);
      return texture_;
    }
    Log::Warning("Sprite '{}': cannot draw the picture '{}', using its colour", path(), picturePath);
  }
  if (!pngPath.empty() && ImageCodec::HasPngDecoder()) {
    if (auto image = ImageCodec::DecodePng(pngPath)) {
      texture_ = Texture2D::FromTopDown(image->width, image->height, image->pixels);
      return texture_;
    }
    Log::Warning("Sprite '{}': cannot decode '{}', using its colour", path(), pngPath);
  }
  // The fill is cached like a decoded image, so a decoder installed later does not replace it and
  // the warnings are not repeated.
  texture_ = std::make_shared<Texture2D>(w, h, color.ToColor32());
  texture_->SetPlaceholder(true);
  return texture_;
}

// The size comes from the region, not from the whole texture. With the texture set here, texture()
// returns it without decoding.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->size = rect.size();
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  s->rect_ = rect;
  s->hasRect_ = true;
  s->texture_ = std::move(texture);
  return s;
}

// Absent size, pivot, border, colour and pixelsPerUnit keep the sprite's present values, whereas
// an absent picture or shape becomes empty. Too short an array or a bad colour throws, leaving the
// fields read before it already changed.
void from_json(const nlohmann::json& j, Sprite& sprite) {
  if (j.contains("size")) sprite.size = {j.at("size").at(0).get<float>(), j.at("size").at(1).get<float>()};
  if (j.contains("pivot")) sprite.pivot = {j.at("pivot").at(0).get<float>(), j.at("pivot").at(1).get<float>()};
  if (j.contains("border")) {
    const auto& b = j.at("border");
    // The array order is left, bottom, right, top.
    sprite.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
  }
  if (j.contains("color")) {
    auto c = Color::FromHex(j.at("color").get<std::string>());
    if (!c) throw std::invalid_argument("Bad sprite colour: " + j.at("color").get<std::string>());
    sprite.color = *c;
  }
  sprite.pixelsPerUnit = j.value("pixelsPerUnit", sprite.pixelsPerUnit);
  sprite.picture = j.value("picture", std::string());
  sprite.picturePath = PictureSet::Path(sprite.picture);
  sprite.shape = j.value("shape", std::string());
  // Set only when present, because an empty label differs from none.
  if (j.contains("label")) sprite.label = j.at("label").get<std::string>();
}

}  // namespace engine
