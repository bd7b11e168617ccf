/*
 * Shows one reward step and its reach state. Init stores the step and writes its threshold; it
 * leaves the colour and m_IsReached alone, so the state has to come from SetReach. SetReach either
 * switches the grey directly or plays an animation whose callback removes it.
 */
#include "game/ui/RewardStepIconCtrl.h"

#include "engine/text/StringFormat.h"
#include "game/core/AnimatorExtension.h"

void RewardStepIconCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_RequiredValueTxt", m_RequiredValueTxt);
  v.Field("_Animator", m_Animator);
  v.Field("_ReachedAnim", m_ReachedAnim);
  v.Field("_ReceiveAnim", m_ReceiveAnim);
  v.Field("_ReachType", m_ReachType);
  v.Field("_RewardStep", m_RewardStep);
  v.Field("_IsReached", m_IsReached);
}

GrayscaleImage* RewardStepIconCtrl::grayscaleImage() {
  // Only a found component is cached; without one, each call searches again.
  if (!grayscaleImage_) grayscaleImage_ = GetComponent<GrayscaleImage>();
  return grayscaleImage_.Get();
}

bool RewardStepIconCtrl::Init(const RewardStep& rewardStep) {
  m_RewardStep = rewardStep;
  if (m_RequiredValueTxt) m_RequiredValueTxt->SetText(engine::StringFormat("{0}", rewardStep.ProgressRequired));
  return true;
}

void RewardStepIconCtrl::PlayThenColour(const std::string& animation) {
  // The animation's callback may come after this node is destroyed, hence the Ref.
  engine::Ref<RewardStepIconCtrl> self(this);
  AnimatorExtension::Play(m_Animator.Get(), animation, [self] {
    if (self && self->grayscaleImage()) self->grayscaleImage()->SetState(false);
  });
}

void RewardStepIconCtrl::SetReach(ReachType reachType) {
  m_ReachType = reachType;
  switch (reachType) {
    case ReachType::NotReached:
      if (grayscaleImage()) grayscaleImage()->SetState(true);
      // Clearing the flag lets the next Reached play its animation again.
      m_IsReached = false;
      break;
    case ReachType::Reached:
      // A bar may report Reached repeatedly; only the first report after NotReached animates.
      if (m_IsReached) return;
      m_IsReached = true;
      if (m_Animator && AnimatorExtension::HasAnimation(m_Animator.Get(), m_ReachedAnim)) {
        PlayThenColour(m_ReachedAnim);
      } else if (grayscaleImage()) {
        // Without a usable animation the colour appears at once.
        grayscaleImage()->SetState(false);
      }
      break;
    case ReachType::Received:
      // This case neither reads nor sets m_IsReached, so a repeated Received plays the animation
      // again.
      if (m_Animator && AnimatorExtension::HasAnimation(m_Animator.Get(), m_ReceiveAnim)) PlayThenColour(m_ReceiveAnim);
      break;
  }
}
