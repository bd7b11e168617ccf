// MilestoneProcessCtrl: a progress bar with marked milestones. The fill is the value against the
// last milestone; each milestone the value reaches raises onReachedMilestone once and marks
// its icon (icon i belongs to milestone i). Thresholds are 0 followed by each milestone's value.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/Milestone.h"
#include "game/progression/MilestoneIconCtrl.h"

class MilestoneProcessCtrl : public engine::Script {
  QUIMBEL_COMPONENT(MilestoneProcessCtrl, engine::Script)
 public:
  engine::Event<const Milestone&> onReachedMilestone;
  engine::Ref<engine::Image> _Fill;
  engine::Ref<engine::Text> _ValueTxt;
  std::vector<engine::Ref<MilestoneIconCtrl>> _MilestoneIcons;

  void Fields(engine::FieldVisitor& v) override;

  // Icon i shows milestone i, the threshold after 0 for the first; true.
  virtual bool Init(const std::vector<Milestone>& milestones, float currentValue);
  virtual void RefreshProcess();
  virtual void AddValue(float value);  // a negative value is refused with a log
  virtual void Display();
  virtual void OnReachedMilestone(const Milestone& milestone);
  virtual const Milestone* GetMilestoneReached() const;  // the highest reached; null when none
  virtual int GetIndexMilestone(float value) const;
  virtual std::pair<float, float> GetValueRange(float value) const;
  void SetCurrentValue(float value);

  float CurrentValue() const { return _CurrentValue; }
  float MinValue() const { return _MinValue; }
  float MaxValue() const { return _MaxValue; }
  int ReachToIndex() const { return _ReachToIndex; }

 private:
  std::vector<float> Thresholds() const;
  int LastReached(float value) const;  // the index of the highest milestone at or below value; -1 for none
  void Change(float value, bool add);

  int _ReachToIndex = 0;
  float _MaxValue = 0, _MinValue = 0, _CurrentValue = 0;
  std::vector<Milestone> _Milestones;
};
