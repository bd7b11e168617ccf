// RewardStepIconCtrl: one reward node of a bar — grey until reached, then coloured after its
// "reached" (or "receive") animation.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/ProcessReward.h"

enum class ReachType { NotReached = 0, Reached = 1, Received = 2 };
QUIMBEL_ENUM_NAMES(ReachType, {ReachType::NotReached, "NotReached"}, {ReachType::Reached, "Reached"},
                   {ReachType::Received, "Received"})

class RewardStepIconCtrl : public engine::Script {
  QUIMBEL_COMPONENT(RewardStepIconCtrl, engine::Script)

 public:
  engine::Ref<engine::Text> m_RequiredValueTxt;
  engine::Ref<engine::Animator> m_Animator;
  std::string m_ReachedAnim = "reached";
  std::string m_ReceiveAnim = "receive";
  ReachType m_ReachType = ReachType::NotReached;
  RewardStep m_RewardStep;
  bool m_IsReached = false;

  void Fields(engine::FieldVisitor& v) override;
  virtual void SetReach(ReachType reachType);
  virtual bool Init(const RewardStep& rewardStep);
  GrayscaleImage* grayscaleImage();  // on the same object, looked up once

 private:
  void PlayThenColour(const std::string& animation);
  engine::Ref<GrayscaleImage> grayscaleImage_;
};
