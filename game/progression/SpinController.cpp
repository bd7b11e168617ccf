/*
 * Builds a wheel of reward slots once and turns it to a requested slot. Spin fixes the start angle
 * and the total turn, FixedUpdate plays that turn along the curve, and the callback runs when the
 * time is up. SpawnReward must come before Spin, because the angle per slot is taken from the
 * slots it made.
 */
#include "game/progression/SpinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/AudioManager.h"

void SpinController::Fields(engine::FieldVisitor& v) {
  v.Field("dataSpinGacha", dataSpinGacha);
  v.Field("rewardPrefab", rewardPrefab);
  v.Field("parrentListReward", parrentListReward);
  v.Field("audioSpin", audioSpin);
  v.Field("curveSpin", curveSpin);
  v.Field("numberSpinRotateBeforeEnd", numberSpinRotateBeforeEnd);
  v.Field("timeRotate", timeRotate);
}

// Whole degrees only: 7 slots give 51.
int SpinController::angleZReward() const {
  const int n = number_reward();
  return n == 0 ? 0 : 360 / n;
}

float SpinController::Angle() const { return transform().localEulerAngles().z; }

void SpinController::SpawnReward(DataSpinGacha* data) {
  if (spawned_) return;
  // Set before the checks, so a call without data also uses up the one build.
  spawned_ = true;
  dataSpinGacha = data;
  if (!data || !rewardPrefab) {
    engine::Log::Error("SpinController on '{}': no wheel data or slot template; the wheel is empty", path());
    return;
  }
  const int n = static_cast<int>(data->reward.size());
  if (n == 0) return;
  const int a = 360 / n;
  engine::GameObject* parent = parrentListReward ? &parrentListReward->gameObject() : &gameObject();
  for (int j = 0; j < n; ++j) {
    RewardSpinGacha* slot = engine::Instantiate(rewardPrefab.Get(), parent);
    slot->gameObject().SetName("Reward" + std::to_string(j));
    slot->gameObject().SetActive(true);
    slot->transform().SetLocalScale({1, 1, 1});
    // Slots step backwards by a degrees. With 8 slots a is 45, giving 22.5, -22.5, -67.5 and so
    // on, so turning the wheel by j * a brings slot j to where slot 0 began.
    slot->transform().SetLocalEulerAngles({0, 0, a * 0.5f - static_cast<float>(j * a)});
    slot->FillData(data->reward[j]);
    listReward.emplace_back(slot);
  }
}

void SpinController::Spin(int rewardIndex, std::function<void()> onSpinDone) {
  const int a = angleZReward();
  const int k = engine::Random::Range(-50, -10);  // -50..-11
  start_ = Angle();
  // Subtracting the start makes the end angle independent of where the wheel rested. For slot 2 of
  // 8, five turns and k = -20, the end is 90 + 1800 - 20 = 1870, which is 70 on the wheel; from 30
  // the turn is 1840.
  delta_ = static_cast<float>(rewardIndex * a + numberSpinRotateBeforeEnd * 360 + k) - start_;
  t_ = 0;
  onSpinDone_ = std::move(onSpinDone);
  spinning_ = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(audioSpin);
}

void SpinController::FixedUpdate() {
  if (!spinning_) return;
  t_ += engine::Time::fixedDeltaTime();
  const float duration = timeRotate > 0 ? static_cast<float>(timeRotate) : 0.0f;
  // A turn time of zero or less finishes on the first step.
  const float progress = duration > 0 ? t_ / duration : 1.0f;
  transform().SetLocalEulerAngles({0, 0, start_ + delta_ * curveSpin.Evaluate(progress)});
  if (t_ < duration) return;
  spinning_ = false;
  // State is cleared before the call, so the callback may start another Spin.
  auto done = std::move(onSpinDone_);
  onSpinDone_ = nullptr;
  if (done) done();
}

void SpinController::Stop() {
  spinning_ = false;
  onSpinDone_ = nullptr;
}
