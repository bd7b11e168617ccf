#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/media/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_->size);
}

float Image::preferredWidth() const { return sprite_ ? sprite_->size.x : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size.y : 0.0f; }

}  // namespace engine
