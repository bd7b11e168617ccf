/*
 * Implements the image's natural size, its fill amount rule and its serialized fields. Layout
 * sizes and the native size both come straight from the sprite; without one, the former read as 0
 * and the latter does nothing.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/media/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// NaN is caught first because it compares false with both bounds; 1.7 becomes 1 and -0.2 becomes
// 0.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  // With both anchors on one point the size delta is the full size; with spread anchors it would
  // add to the parent's span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_->size);
}

float Image::preferredWidth() const { return sprite_ ? sprite_->size.x : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size.y : 0.0f; }

QUIMBEL_ENUM_NAMES(Image::Type, {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"},
                   {Image::Type::Tiled, "Tiled"}, {Image::Type::Filled, "Filled"})
QUIMBEL_ENUM_NAMES(Image::FillMethod, {Image::FillMethod::Horizontal, "Horizontal"},
                   {Image::FillMethod::Vertical, "Vertical"}, {Image::FillMethod::Radial90, "Radial90"},
                   {Image::FillMethod::Radial180, "Radial180"}, {Image::FillMethod::Radial360, "Radial360"})

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite_);
  v.Field("type", type_);
  // Goes through the setter so that a loaded amount is limited to the same range.
  v.Property("fillAmount", fillAmount_, [&](float f) { SetFillAmount(f); });
  v.Field("fillMethod", fillMethod_);
  v.Field("fillOrigin", fillOrigin_);
  v.Field("fillClockwise", fillClockwise_);
  v.Field("fillCenter", fillCenter_);
  v.Field("preserveAspect", preserveAspect_);
}

}  // namespace engine
