// SupermarketLivePanel: the supermarket live-stream screen, a faded screen; ShowPanel keeps the
// bought products, largest icon first.
#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/core/MukbangItemSO.h"
#include "game/ui/FadedPanel.h"

class SupermarketLivePanel : public FadedPanel {
  QUIMBEL_COMPONENT(SupermarketLivePanel, FadedPanel)
 public:
  virtual void ShowPanel(const std::vector<SupermarketItemSO*>& items);
  const std::vector<SupermarketItemSO*>& Items() const { return items_; }

 private:
  std::vector<SupermarketItemSO*> items_;
};
