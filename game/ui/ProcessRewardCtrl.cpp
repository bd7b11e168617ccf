/*
 * Maps progress onto a bar whose reward nodes need not be evenly spaced. ComputeShares measures
 * each gap between nodes as a share of the bar, GapProgress tells how far the gaps are filled, and
 * Display adds up share times progress and lights the nodes. Init must succeed before progress is
 * set, as it supplies the thresholds and their range.
 */
#include "game/ui/ProcessRewardCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace {
bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f * std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

// Returns raw x distances, one fewer than the nodes; a missing node yields 0 for its gaps, which
// keeps the indices aligned.
std::vector<float> ProcessRewardUtils::CalculatePercentDistance(const std::vector<engine::Transform*>& transforms) {
  std::vector<float> gaps;
  for (size_t k = 0; k + 1 < transforms.size(); ++k) {
    if (!transforms[k] || !transforms[k + 1]) {
      gaps.push_back(0.0f);
      continue;
    }
    gaps.push_back(transforms[k + 1]->position().x - transforms[k]->position().x);
  }
  return gaps;
}

void ProcessRewardCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_Fill", m_Fill);
  v.Field("_RewardNodes", m_RewardNodes);
  v.Field("_CurrentProgress", m_CurrentProgress);
  v.Field("_MinProgress", m_MinProgress);
  v.Field("_MaxProgress", m_MaxProgress);
}

void ProcessRewardCtrl::ComputeShares() {
  std::vector<engine::Transform*> nodes;
  for (auto& n : m_RewardNodes) nodes.push_back(n ? &n->transform() : nullptr);
  auto gaps = ProcessRewardUtils::CalculatePercentDistance(nodes);
  m_PercentDistances.clear();
  // Two gaps, so three nodes, are the least accepted; below that the shares stay empty and the
  // fill is 0.
  if (gaps.size() <= 1) {
    engine::Log::Error("nodes is null or empty");
    return;
  }
  float sum = 0.0f;
  for (float g : gaps) sum += g;
  if (sum == 0.0f) {
    engine::Log::Error("nodes is zero");
    m_PercentDistances.assign(gaps.size(), 0.0f);
    return;
  }
  // Nodes at x = 0, 100 and 400 give 100 / 400 = 0.25 and 300 / 400 = 0.75.
  for (float g : gaps) m_PercentDistances.push_back(g / sum);
}

bool ProcessRewardCtrl::Init(const ProcessReward* processReward, float currentProgress) {
  // Shares once computed are kept, so moving the nodes later does not change them.
  if (m_PercentDistances.empty()) ComputeShares();
  if (!processReward) {
    engine::Log::Error("ProcessRewardSO is null");
    return false;
  }
  if (processReward->RewardSteps.empty()) {
    engine::Log::Error("RewardSteps is null or empty");
    return false;
  }
  if (processReward->RewardSteps.size() != m_RewardNodes.size()) {
    engine::Log::Error("_RewardNodes.Length != _ProcessRewardSo.RewardSteps.Count");
    return false;
  }
  m_ProcessReward = *processReward;
  const auto& steps = m_ProcessReward->RewardSteps;
  m_MinProgress = steps.front().ProgressRequired;
  m_MaxProgress = steps.back().ProgressRequired;
  m_ProgressRequires.clear();
  for (const auto& s : steps) m_ProgressRequires.push_back(s.ProgressRequired);
  for (size_t i = 0; i < steps.size(); ++i)
    if (m_RewardNodes[i]) m_RewardNodes[i]->Init(steps[i]);
  ResetProgress();
  m_CurrentProgress = m_MinProgress;
  SetCurrentProgress(currentProgress);
  return true;
}

void ProcessRewardCtrl::ResetProgress() {
  m_CurrentProgress = m_MinProgress;
  // Display only marks nodes as reached, so they are turned back here; a lower progress alone
  // leaves them lit.
  for (auto& n : m_RewardNodes)
    if (n) n->SetReach(ReachType::NotReached);
  Display();
}

void ProcessRewardCtrl::SetCurrentProgress(float progress) {
  // The upper bound is lifted to at least the minimum because std::clamp needs low <= high.
  m_CurrentProgress = std::clamp(progress, m_MinProgress, std::max(m_MinProgress, m_MaxProgress));
  Display();
}

int ProcessRewardCtrl::LeadingBelow() const {
  int count = 0;
  for (float t : m_ProgressRequires) {
    // Strictly below: with thresholds 0, 10 and 30, progress 20 gives index 1, and progress 0
    // gives -1.
    if (!(t < m_CurrentProgress)) break;
    ++count;
  }
  return count - 1;
}

std::vector<float> ProcessRewardCtrl::GapProgress() const {
  int i = LeadingBelow();
  if (i < 0 || i + 1 >= static_cast<int>(m_ProgressRequires.size())) {
    if (i < 0) return {0.0f};
    // Beyond the last threshold (only when the progress is not clamped): every gap passed.
    return std::vector<float>(m_ProgressRequires.size() - 1, 1.0f);
  }
  float lo = m_ProgressRequires[static_cast<size_t>(i)];
  float hi = m_ProgressRequires[static_cast<size_t>(i + 1)];
  if (Approximately(lo, hi)) return {0.0f};
  // Progress 20 with thresholds 0, 10 and 30 gives {1, 0.5}; with shares 0.25 and 0.75 Display
  // then fills 0.25 + 0.375 = 0.625.
  std::vector<float> out(static_cast<size_t>(i), 1.0f);
  out.push_back((m_CurrentProgress - lo) / (hi - lo));
  return out;
}

void ProcessRewardCtrl::Display() {
  auto entries = GapProgress();
  float fill = 0.0f;
  for (size_t k = 0; k < entries.size() && k < m_PercentDistances.size(); ++k)
    fill += m_PercentDistances[k] * entries[k];
  if (m_Fill) m_Fill->SetFillAmount(fill);
  size_t reached = entries.size();
  bool inLastGap = m_ProgressRequires.size() >= 2 && entries.size() == m_ProgressRequires.size() - 1;
  // Entries light the node at the start of their gap, so the last node needs a full last gap: at
  // 30 the entries {1, 1} light three nodes.
  if (inLastGap && std::fabs(entries.back() - 1.0f) < 1e-6f) ++reached;
  for (size_t k = 0; k < reached && k < m_RewardNodes.size(); ++k)
    if (m_RewardNodes[k]) m_RewardNodes[k]->SetReach(ReachType::Reached);
}

std::optional<RewardStep> ProcessRewardCtrl::GetRewardReached() const {
  if (!m_ProcessReward || m_ProcessReward->RewardSteps.empty()) return std::nullopt;
  const auto& steps = m_ProcessReward->RewardSteps;
  // Checked first, since LeadingBelow at the maximum would name an earlier step than the last.
  if (m_CurrentProgress >= m_MaxProgress) return steps.back();
  if (m_CurrentProgress == 0.0f) return steps.front();
  int i = LeadingBelow();
  if (i < 0) return std::nullopt;
  return steps[static_cast<size_t>(i)];
}
