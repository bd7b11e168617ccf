/*
 * Keeps a running value against an ascending list of milestones and turns each change into reached
 * events, icon marks and a redrawn bar. Init stores the list and the starting state without
 * raising events; after that both setters go through Change, which tests the new value against the
 * stored range and _ReachToIndex. The milestones must be sorted by RequiredValue, since the
 * lookups count thresholds and Display takes the last one as full.
 */
#include "game/progression/MilestoneProcessCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "game/core/ArrayUtils.h"

void MilestoneProcessCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_Fill", _Fill);
  v.Field("_ValueTxt", _ValueTxt);
  v.Field("_MilestoneIcons", _MilestoneIcons);
}

std::vector<float> MilestoneProcessCtrl::Thresholds() const {
  std::vector<float> t{0.0f};
  for (const Milestone& m : _Milestones) t.push_back(m.RequiredValue);
  return t;
}

std::pair<float, float> MilestoneProcessCtrl::GetValueRange(float value) const {
  return ArrayUtils::GetValueRange(Thresholds(), value);
}

// Gives the milestone being worked towards, capped at the last. With milestones 10, 20 and 30, the
// value 15 passes thresholds 0 and 10, so the result is 1; 30 passes four, and 3 is capped to 2.
// With no milestones the cap makes it -1.
int MilestoneProcessCtrl::GetIndexMilestone(float value) const {
  if (value < 0) return -1;
  int reached = 0;
  for (float t : Thresholds()) {
    if (t > value) break;
    ++reached;
  }
  return std::min(reached - 1, static_cast<int>(_Milestones.size()) - 1);
}

int MilestoneProcessCtrl::LastReached(float value) const {
  int index = -1;
  for (const Milestone& m : _Milestones)
    if (m.RequiredValue <= value) ++index;
  return index;
}

void MilestoneProcessCtrl::RefreshProcess() {
  std::tie(_MinValue, _MaxValue) = GetValueRange(_CurrentValue);
  _ReachToIndex = LastReached(_CurrentValue);
}

bool MilestoneProcessCtrl::Init(const std::vector<Milestone>& milestones, float currentValue) {
  _Milestones = milestones;
  _CurrentValue = currentValue;
  for (std::size_t i = 0; i < _MilestoneIcons.size(); ++i)
    if (_MilestoneIcons[i] && i < _Milestones.size()) _MilestoneIcons[i]->Init(_Milestones[i]);
  RefreshProcess();
  Display();
  return true;
}

void MilestoneProcessCtrl::AddValue(float value) { Change(value, true); }
void MilestoneProcessCtrl::SetCurrentValue(float value) { Change(value, false); }

void MilestoneProcessCtrl::Change(float value, bool add) {
  if (value < 0) {
    engine::Log::Info("Can't add negative value to process");
    return;
  }
  _CurrentValue = add ? _CurrentValue + value : value;
  if (_CurrentValue >= _MaxValue && !_Milestones.empty()) {
    // Every milestone passed by this change is announced, lowest first.
    const int before = _ReachToIndex;
    const int after = LastReached(_CurrentValue);
    for (int k = std::max(before + 1, 0); k <= after; ++k) OnReachedMilestone(_Milestones[k]);
    RefreshProcess();
  }
  Display();
}

// The argument must be an element of _Milestones, as its index comes from its address. Listeners
// run before the icon and _ReachToIndex are updated.
void MilestoneProcessCtrl::OnReachedMilestone(const Milestone& milestone) {
  onReachedMilestone.Invoke(milestone);
  const int index = static_cast<int>(&milestone - _Milestones.data());
  if (index >= 0 && index < static_cast<int>(_MilestoneIcons.size()) && _MilestoneIcons[index])
    _MilestoneIcons[index]->SetReachedMilestone(true);
  _ReachToIndex = std::max(_ReachToIndex, index);
}

const Milestone* MilestoneProcessCtrl::GetMilestoneReached() const {
  if (_ReachToIndex < 0 || _ReachToIndex >= static_cast<int>(_Milestones.size())) return nullptr;
  return &_Milestones[_ReachToIndex];
}

void MilestoneProcessCtrl::Display() {
  const float last = _Milestones.empty() ? 0.0f : _Milestones.back().RequiredValue;
  if (_Fill) _Fill->SetFillAmount(last > 0 ? _CurrentValue / last : 0.0f);
  if (_ValueTxt) _ValueTxt->SetText(engine::NumberFormat::Format(_CurrentValue, {}, engine::Culture::Invariant()));
}
