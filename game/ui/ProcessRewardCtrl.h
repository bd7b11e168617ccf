// ProcessRewardCtrl: a bar with reward nodes along it. The fill follows the nodes' spacing, so
// each gap between two nodes fills in proportion to the progress between their thresholds.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/ProcessReward.h"
#include "game/ui/RewardStepIconCtrl.h"

class ProcessRewardUtils {
 public:
  // The x distances between the world positions of neighbouring transforms (not normalised).
  static std::vector<float> CalculatePercentDistance(const std::vector<engine::Transform*>& transforms);
};

class ProcessRewardCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ProcessRewardCtrl, engine::Script)

 public:
  engine::Ref<engine::Image> m_Fill;
  std::vector<engine::Ref<RewardStepIconCtrl>> m_RewardNodes;
  float m_CurrentProgress = 0.0f;
  float m_MinProgress = 0.0f;
  float m_MaxProgress = 0.0f;
  std::optional<ProcessReward> m_ProcessReward;
  std::vector<float> m_ProgressRequires;
  std::vector<float> m_PercentDistances;

  void Fields(engine::FieldVisitor& v) override;

  virtual bool Init(const ProcessReward* processReward, float currentProgress);
  virtual void ResetProgress();
  virtual void SetCurrentProgress(float progress);
  virtual void IncrementProgress(float value) { SetCurrentProgress(m_CurrentProgress + value); }
  virtual void DecrementProgress(float value) { SetCurrentProgress(m_CurrentProgress - value); }
  virtual void Display();
  std::optional<RewardStep> GetRewardReached() const;

  // The progress of each gap: 1 for the gaps passed, the fraction of the current one.
  std::vector<float> GapProgress() const;

 protected:
  void Awake() override { ComputeShares(); }

 private:
  void ComputeShares();
  int LeadingBelow() const;  // thresholds strictly below the progress, minus one
};
