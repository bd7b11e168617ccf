#include "game/core/ImageUtils.h"

#include "engine/core/Log.h"
#include "engine/media/Sprite.h"
#include "engine/ui/RectTransform.h"

void ImageUtils::PivotBySprite(engine::Image* image) {
  if (!image || !image->sprite()) {
    engine::Log::Info("Image or sprite is null!");
    return;
  }
  const engine::Sprite& s = *image->sprite();
  engine::Vector2 px = s.pivotPixels();
  // SetPivot takes fractions of the size: a pivot at pixel 16 of a 64-pixel width becomes 0.25. A
  // zero dimension falls back to the centre instead of dividing by zero.
  engine::Vector2 pivot{s.size.x != 0 ? px.x / s.size.x : 0.5f, s.size.y != 0 ? px.y / s.size.y : 0.5f};
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&image->transform())) rt->SetPivot(pivot);
}
