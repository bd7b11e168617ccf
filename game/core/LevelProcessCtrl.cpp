/*
 * Drives a level bar: setting a value runs OnChangeValue, which raises the level as often as
 * needed and then redraws. Each level-up fires onChangeLevel before the bar is redrawn.
 */
#include "game/core/LevelProcessCtrl.h"

#include "engine/io/Localization.h"
#include "engine/text/NumberFormat.h"

namespace Qo {

void LevelProcessCtrl::Fields(engine::FieldVisitor& v) {
  BaseProcess::Fields(v);
  v.Field("_fill", _fill);
  v.Field("_processTxt", _processTxt);
  v.Field("_levelTxt", _levelTxt);
  v.Field("_level", _level);
  v.Field("_maxLevel", _maxLevel);
}

void LevelProcessCtrl::Start() {
  // The bar's users live as long as the app, so it stays subscribed for the run.
  engine::Localization::LanguageChanged().Add(this, [this] {
    if (_levelTxt) _levelTxt->SetText(engine::Localization::Localize("level") + " " + std::to_string(_level));
  });
}

void LevelProcessCtrl::SetCurrentValue(float value) {
  _currentValue = value;
  OnChangeValue(value);
}

void LevelProcessCtrl::SetLevel(int level) {
  _level = level;
  onChangeLevel.Invoke(level);
}

bool LevelProcessCtrl::Init(const std::vector<int>& levelExp) {
  levelExp_ = levelExp;
  // An empty table means no cap; counting it as a table would put every level from 0 up at the
  // top.
  hasTable_ = !levelExp_.empty();
  return true;
}

// Recurses through SetCurrentValue, one level per pass. With a steady maximum of 100 and no table,
// 250 at level 1 becomes 150 at level 2, then 50 at level 3, where Display runs once.
void LevelProcessCtrl::OnChangeValue(float value) {
  if (value >= MaxValue() && !AtTopLevel()) {
    SetLevel(_level + 1);
    if (!AtTopLevel()) {
      SetCurrentValue(value - MaxValue());
      return;
    }
  }
  Display();
}

void LevelProcessCtrl::Display() {
  float range = MaxValue() - MinValue();
  float fill = AtTopLevel() ? 1.0f : (range != 0.0f ? (CurrentValue() - MinValue()) / range : 0.0f);
  if (_fill) _fill->SetFillAmount(fill);
  if (_levelTxt) _levelTxt->SetText(engine::Localization::Localize("Level") + " " + std::to_string(_level));
  if (_processTxt) {
    _processTxt->SetText(engine::NumberFormat::ToString(CurrentValue()) + " / " +
                         engine::NumberFormat::ToString(MaxValue()));
  }
}

}  // namespace Qo
