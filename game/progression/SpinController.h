// SpinController: the gacha wheel. Builds one slot per reward around its centre, and turns the
// wheel on the fixed steps along curveSpin to stop on a slot after whole extra turns.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "game/progression/DataSpinGacha.h"
#include "game/progression/RewardSpinGacha.h"

class SpinController : public engine::Script {
  QUIMBEL_COMPONENT(SpinController, engine::Script)
 public:
  DataSpinGacha* dataSpinGacha = nullptr;
  engine::Ref<RewardSpinGacha> rewardPrefab;  // slot template, inactive
  engine::Ref<engine::Transform> parrentListReward;
  std::vector<engine::Ref<RewardSpinGacha>> listReward;
  engine::AudioClip* audioSpin = nullptr;
  engine::AnimationCurve curveSpin;  // 0 to 1 over the normalized turn time
  int numberSpinRotateBeforeEnd = 5;
  int timeRotate = 4;  // seconds

  void Fields(engine::FieldVisitor& v) override;

  int number_reward() const { return static_cast<int>(listReward.size()); }
  int angleZReward() const;               // 360 div the slot count, 0 with none
  void SpawnReward(DataSpinGacha* data);  // once per run
  // Turns to the slot; onSpinDone after the step on which the turn time is reached.
  void Spin(int rewardIndex, std::function<void()> onSpinDone);
  bool Spinning() const { return spinning_; }
  void Stop();          // ends a turn where it is, without its callback
  float Angle() const;  // the wheel's angle about the viewing axis, 0..360

 protected:
  void FixedUpdate() override;

 private:
  bool spawned_ = false;
  bool spinning_ = false;
  float start_ = 0;
  float delta_ = 0;
  float t_ = 0;
  std::function<void()> onSpinDone_;
};
