// UIImageOutline: an outline around an image made of eight tinted copies ("Outline_0" …
// "Outline_7") placed under the image's parent, offset by the thickness in eight directions.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UIImageOutline : public engine::Script {
  QUIMBEL_COMPONENT(UIImageOutline, engine::Script)
 public:
  static const std::array<engine::Vector2, 8> _dirs;

  engine::Color _outlineColor = engine::Color::black();
  float _thickness = 2.0f;
  bool _outlineOn = false;
  engine::Ref<engine::Image> _src;
  engine::Ref<engine::RectTransform> _rt;
  std::vector<engine::Ref<engine::Image>> _clones;

  void Fields(engine::FieldVisitor& v) override;
  void SetOutline(bool on);
  void SetThickness(float t);  // negative counts as 0
  void SetColor(engine::Color c);
  void UpdateAll();

 protected:
  void Awake() override;
  void OnEnable() override { UpdateAll(); }
  void OnDisable() override { SetOutline(false); }

 private:
  void CreateClones();
};
