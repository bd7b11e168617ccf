// GachaMissionHandle: spins of the daily gacha wheel.
#pragma once

#include "game/progression/BaseMissionHandle.h"

class GachaMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(GachaMissionHandle, BaseMissionHandle)
 public:
  bool Init(AssignedMission* mission) override;

 private:
  void OnGacha(const std::any& data);
};
