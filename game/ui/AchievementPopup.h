// AchievementPopup: the follower titles, highest threshold first, each marked as in use,
// reached or not yet reached; the lines are built once and re-stated on every opening.
#pragma once

#include <vector>

#include "game/cooking_live/AchieLine.h"
#include "game/ui/Popup.h"

class AchievementPanel;

class AchievementPopup : public Popup {
  QUIMBEL_COMPONENT(AchievementPopup, Popup)

 public:
  engine::Ref<AchieLine> _achieLinePrefab;
  engine::Ref<engine::GameObject> _holder;
  std::vector<engine::Ref<AchieLine>> _achieLines;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static AchieState StateOf(const AchievementPanel& titles, const std::string& key, int threshold);
};
