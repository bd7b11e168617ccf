// ImageLocalizeSO: a data-asset type without fields, kept for assets that name it.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

class ImageLocalizeSO : public engine::Asset {
 public:
  void Fields(engine::FieldVisitor&) {}
};
