// OtherMissionHandle: coins collected (Collect); its progress is the sum of every coin added
// while it runs. The day's coin count is read from "DAY_COLLECT_COIN_KEY" ("<date>#<coins>",
// the date written "yyyy-MM-dd" and read leniently) and kept in memory. A completion is
// announced at once.
#pragma once

#include "game/progression/BaseMissionHandle.h"

class OtherMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(OtherMissionHandle, BaseMissionHandle)
 public:
  static constexpr const char* DAY_COLLECT_COIN_KEY = "DAY_COLLECT_COIN_KEY";
  enum class MissionType { Collect = 0 };
  int _coinCollected = 0;

  bool Init(AssignedMission* mission) override;
  void OnMissionComplete() override;

 protected:
  void Awake() override;

 private:
  void OnCollectCoin(const std::any& data);
};
