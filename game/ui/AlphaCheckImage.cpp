/*
 * Maps a screen point to the image's local rectangle, then to a fraction of that rectangle, then
 * to a texture pixel whose alpha decides the hit. A missing transform, sprite or texture, or an
 * empty rectangle, counts as a miss.
 */
#include "game/ui/AlphaCheckImage.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
// Nearest pixel with halves to the even neighbour, kept inside [0, size - 1].
int PixelIndex(float fraction, int size) {
  float v = std::nearbyint(fraction * static_cast<float>(size));
  if (!std::isfinite(v)) v = 0.0f;
  // Clamped as a float first, because casting a value beyond int's range is undefined. With size
  // 4, fraction 1.0 gives 4 and ends at pixel 3.
  return std::clamp(static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(size))), 0, size - 1);
}
}  // namespace

bool AlphaCheckImage::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
  engine::RectTransform* rt = rectTransform();
  if (!rt) return false;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local))
    return false;
  if (!sprite()) return false;
  auto texture = sprite()->texture();
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
  engine::Rect r = rt->rect();
  if (r.width <= 0.0f || r.height <= 0.0f) return false;
  // With r.x = -100 and width 200, local.x = 50 gives the fraction 0.75.
  int x = PixelIndex((local.x - r.x) / r.width, texture->width());
  int y = PixelIndex((local.y - r.y) / r.height, texture->height());
  return texture->GetPixel(x, y).a > kAlphaThreshold;
}
