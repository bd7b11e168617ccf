// EasterLoginSlot: one day of the Easter login calendar: the day's caption ("Day" in the
// player's language and the number), the reward's number ("+1" for a heart, the coins, nothing
// for an item) and its picture, and the stamp ("stamp" unclaimed, "stamping" while a claim is
// stamped, "stamped" claimed). Touches are blocked while the stamp plays.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class EasterLoginSlot : public engine::Script {
  QUIMBEL_COMPONENT(EasterLoginSlot, engine::Script)
 public:
  engine::Ref<engine::Text> _rewardTxt;
  engine::Ref<engine::Text> _dayTxt;
  engine::Ref<engine::Animator> _stampAnim;
  int _slotDay = 0;  // 1-based
  bool _isClaimed = false;

  void Fields(engine::FieldVisitor& v) override;

  bool Init(const std::string& reward, int day, bool isClaimed);
  // Stamps the slot as claimed; onAnimDone runs once the stamp has played.
  void SetClaimed(std::function<void()> onAnimDone);
  void Localize();

  const std::string& Reward() const { return reward_; }
  bool Stamping() const { return stamping_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowStampState();
  static engine::Task<> Stamp(engine::Ref<EasterLoginSlot> self, std::function<void()> onAnimDone);

  std::string reward_;
  bool stamping_ = false;
};
