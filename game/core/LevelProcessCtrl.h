// Qo::LevelProcessCtrl: the level-and-experience bar. A value at or above the maximum wraps into
// level-ups; given a level table, the bar stops at the table's top level and shows it full.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseProcess.h"

namespace Qo {

class LevelProcessCtrl : public BaseProcess {
  QUIMBEL_COMPONENT(LevelProcessCtrl, BaseProcess)

 public:
  engine::Event<int> onChangeLevel;
  engine::Ref<engine::Image> _fill;
  engine::Ref<engine::Text> _processTxt;
  engine::Ref<engine::Text> _levelTxt;
  int _level = 0;
  int _maxLevel = 0;

  void Fields(engine::FieldVisitor& v) override;

  void SetCurrentValue(float value) override;  // not clamped
  float CurrentValue() const override { return _currentValue; }
  void SetMaxValue(float value) override { _maxValue = value; }
  float MaxValue() const override { return _maxValue; }
  int Level() const { return _level; }
  void SetLevel(int level);
  int MaxLevel() const { return _maxLevel; }
  void SetMaxLevel(int level) { _maxLevel = level; }
  // Keeps the level table so that the bar never passes its top level.
  bool Init(const std::vector<int>& levelExp);

  void OnChangeValue(float value) override;
  void Display() override;

 protected:
  void Start() override;

 private:
  bool AtTopLevel() const { return hasTable_ && _level >= static_cast<int>(levelExp_.size()); }
  std::vector<int> levelExp_;
  bool hasTable_ = false;
};

}  // namespace Qo
