// PhoneLiveCtrl: a phone widget with a scrollable view, a hanging charm that swings with the
// scrolling, and the character's model, which plays a random animation (never the same twice in
// a row) when the phone is tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/cooking_live/ModelSelector.h"

class PhoneLiveCtrl : public engine::Script {
  QUIMBEL_COMPONENT(PhoneLiveCtrl, engine::Script)
 public:
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _charm;
  engine::Ref<ModelSelector> _modelSelector;
  std::vector<std::string> _animList;
  float _convertAngle = 40000;
  float _minAngle = -30;
  float _maxAngle = 10;

  void Fields(engine::FieldVisitor& v) override;

  // The charm's angle for a horizontal scroll speed: v × min(|v ÷ _convertAngle|, 1), clamped.
  float CharmAngle(float velocityX) const;
  // The next tap animation; an empty list is logged and gives "".
  std::string GetRandAnim();
  void OnTap();
  bool CanPlayAnim() const { return _canPlayAnim; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _canPlayAnim = true;
  int _lastIndex = -1;
};
