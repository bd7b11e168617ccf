// FinishedPanel: the finished-stream screen, an animated screen. Its entries activate it and keep
// the reward; a level gained during the stream is cleared from the hand-over cache.
#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/core/DecorItemSO.h"
#include "game/core/FishSO.h"
#include "game/core/MukbangItemSO.h"
#include "game/ui/AnimatedPanel.h"

class ToppingSO;  // the seafood topping asset

class FinishedPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(FinishedPanel, AnimatedPanel)
 public:
  void ShowPanel(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems, int coin);
  void ShowSeafoodPanel(FishSO* fishSO, ToppingSO* toppingSO, int coin);

  int Coin() const { return coin_; }

 private:
  void Show(int coin);
  int coin_ = 0;
};
