// XMasLive: the Christmas live stream: the supermarket's stream whose eaten products are charged
// their price and paid back with their bonus (the lucky-dessert coins for lucky-dessert and
// pine-tree products; blind boxes get no special reward), under the Christmas log names and
// telling no mission. After the last product it opens the Christmas end screen with its photo.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"

class XMasLive : public SupermarketLivePanel {
  QUIMBEL_COMPONENT(XMasLive, SupermarketLivePanel)
 public:
  // Coins paid out for eating a product on the Christmas stream.
  static int XMasPayout(const SupermarketItemSO& item, const GameRewardDataSO* reward);

  void OnDone(ItemMukbang* item) override;

 private:
  void Finish();
};
