// RandBonusBar: the multiplier bar of the end-of-stream screens. A pointer sweeps back and forth
// over n equal segments; the segment entered pulses; StopPoint freezes the multiplier.
#pragma once

#include <vector>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class RandBonusBar : public engine::Script {
  QUIMBEL_COMPONENT(RandBonusBar, engine::Script)

 public:
  engine::Ref<engine::Image> _sliderBar;
  engine::Ref<engine::Image> _point;
  std::vector<engine::Ref<engine::RectTransform>> _bonusRects;  // one per segment, left to right
  float _offset = 0.0f;                                         // how far short of each end the sweep turns
  std::vector<float> _bonuses;                                  // the multipliers, left to right
  engine::Ease _pointEaseType = engine::Ease::Linear;
  float _moveTime = 1.0f;  // one sweep leg
  float _timeScaleBonus = 0.2f;
  float _toScaleBonus = 1.4f;
  engine::Ease _bonusEaseType = engine::Ease::Linear;
  float _runRange = 0.0f;  // half the sweep's length
  int _tweenId = 0;
  int _curIndex = 0;

  void Fields(engine::FieldVisitor& v) override;

  void RunPoint();          // (re)start the sweep from the bar's left edge
  void StopPoint();         // freeze the pointer
  float GetCurrentBonus();  // the multiplier under the pointer (1 without multipliers)
  int CurrentIndex();       // the segment under the pointer

 protected:
  void Awake() override;
  void Update() override;  // pulses the segment the pointer has entered

 private:
  void Leg(bool right);
  float PointX() const;
  void SetPointX(float x);
};
