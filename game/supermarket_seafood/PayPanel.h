// PayPanel: the pay screen, a faded screen; ShowPanel keeps the bought products.
#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/core/MukbangItemSO.h"
#include "game/ui/FadedPanel.h"

class PayPanel : public FadedPanel {
  QUIMBEL_COMPONENT(PayPanel, FadedPanel)
 public:
  virtual void ShowPanel(const std::vector<SupermarketItemSO*>& items) { items_ = items; }
  const std::vector<SupermarketItemSO*>& Items() const { return items_; }

 private:
  std::vector<SupermarketItemSO*> items_;
};
