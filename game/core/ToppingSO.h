// ToppingSO: a seafood topping; its frames, whole first, are drawn index by index with the
// frames of the dish it is served on.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"

class ToppingSO : public engine::Asset {
 public:
  std::vector<engine::Sprite*> Steps;

  void Fields(engine::FieldVisitor& v) { v.Field("Steps", Steps); }
};
