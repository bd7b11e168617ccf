// TMPOutlineColor: sets the outline of the rich text on its object at the end of the frame in
// which the object is enabled.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class TMPOutlineColor : public engine::Script {
  QUIMBEL_COMPONENT(TMPOutlineColor, engine::Script)
 public:
  float _width = 0.2f;
  engine::Color _color = engine::Color::black();
  engine::Ref<engine::Text> _text;

  void Fields(engine::FieldVisitor& v) override;
  engine::Color C() const { return _color; }

 protected:
  void Awake() override { _text = GetComponent<engine::Text>(); }
  void OnEnable() override;

 private:
  static engine::Routine ApplyAtEndOfFrame(TMPOutlineColor* self);
};
