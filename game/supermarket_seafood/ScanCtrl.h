// ScanCtrl: a scanner view that reacts to nothing; kept for the scene data that names it.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/ImageState.h"

class ScanCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ScanCtrl, engine::Script)
 public:
  engine::Ref<ImageState> _scanScreen;
  engine::Ref<engine::Image> _scanEf;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("_scanScreen", _scanScreen);
    v.Field("_scanEf", _scanEf);
  }
};
