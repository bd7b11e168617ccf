// AlphaCheckImage: an image that takes taps only where its texture's alpha is above 0.1. The
// sprite is expected to fill its texture; the pixel looked up is clamped to the texture.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

class AlphaCheckImage : public engine::Image {
  QUIMBEL_COMPONENT(AlphaCheckImage, engine::Image)
 public:
  static constexpr float kAlphaThreshold = 0.1f;
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
};
