// SupermarketMissionHandle: supermarket live streams (Livestream), payments of enough products
// of a type list (BuyItem, finished in one payment), the products eaten on the supermarket live
// stream (ConsumeItem, the whole eaten list examined at each eat) and products picked from a
// named shelf (PlayGame).
#pragma once

#include <vector>

#include "game/core/MukbangItemSO.h"
#include "game/progression/BaseMissionHandle.h"

class SupermarketMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(SupermarketMissionHandle, BaseMissionHandle)
 public:
  enum class MissionType { Livestream = 0, BuyItem = 1, ConsumeItem = 2, PlayGame = 3 };
  MissionType _missionType = MissionType::Livestream;

  bool Init(AssignedMission* mission) override;
  void OnBuyItemSpmk(const std::any& data);  // +1 for a suitable payment; no topic is wired to it

  bool IsSuitablePayment(const std::vector<SupermarketItemSO*>& paid) const;
  bool IsSuitableEatenList(const std::vector<SupermarketItemSO*>& eaten) const;

 private:
  void OnLiveComplete(const std::any& data);
  void OnPay(const std::any& data);
  void OnConsumeItem(const std::any& data);
  void OnPickItem(const std::any& data);
};
QUIMBEL_ENUM_NAMES(SupermarketMissionHandle::MissionType,
                   {SupermarketMissionHandle::MissionType::Livestream, "Livestream"},
                   {SupermarketMissionHandle::MissionType::BuyItem, "BuyItem"},
                   {SupermarketMissionHandle::MissionType::ConsumeItem, "ConsumeItem"},
                   {SupermarketMissionHandle::MissionType::PlayGame, "PlayGame"})
