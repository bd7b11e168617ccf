// GameRewardDataSO: the reward amounts (coins and experience per mode, viewer request and gift
// coins); one of two tables is chosen at start-up.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

class GameRewardDataSO : public engine::Asset {
 public:
  int MakeJellyCoin = 0;
  int CoinLuckyDessert = 0;
  int DailyMission = 0;
  int LiveSupermarketCoin = 0;
  int ExpSubGamePlay = 0;
  int ExpGamePlay = 0;
  int ExpSupermarket = 0;
  int ExpPartimeJob = 0;
  std::vector<int> ViewerRequestCoins;
  std::vector<int> DonateCoins;

  void Fields(engine::FieldVisitor& v) {
    v.Field("MakeJellyCoin", MakeJellyCoin);
    v.Field("CoinLuckyDessert", CoinLuckyDessert);
    v.Field("DailyMission", DailyMission);
    v.Field("LiveSupermarketCoin", LiveSupermarketCoin);
    v.Field("ExpSubGamePlay", ExpSubGamePlay);
    v.Field("ExpGamePlay", ExpGamePlay);
    v.Field("ExpSupermarket", ExpSupermarket);
    v.Field("ExpPartimeJob", ExpPartimeJob);
    v.Field("ViewerRequestCoins", ViewerRequestCoins);
    v.Field("DonateCoins", DonateCoins);
  }
};
