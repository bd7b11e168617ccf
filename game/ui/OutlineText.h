// OutlineText: applies an outline preset (width, colour, face dilation) to the rich text on its object.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/TextMaterialSO.h"

class OutlineText : public engine::Script {
  QUIMBEL_COMPONENT(OutlineText, engine::Script)
 public:
  TextMaterialSO* _textMaterialSO = nullptr;
  engine::Ref<engine::Text> _tmpText;

  void Fields(engine::FieldVisitor& v) override { v.Field("_textMaterialSO", _textMaterialSO); }
  TextMaterialSO* SO() const { return _textMaterialSO; }

 protected:
  void Start() override;
};
