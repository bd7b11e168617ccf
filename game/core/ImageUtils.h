// ImageUtils: turn an image around the point its sprite's artist marked.
#pragma once

#include "engine/ui/Image.h"

class ImageUtils {
 public:
  static void PivotBySprite(engine::Image* image);
};
