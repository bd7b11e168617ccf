// AskRemoveItemPopup: asks whether to drop the shown basket items. Confirm answers true at the
// tap and closes; the close button answers false; the overlay closes without an answer.
#pragma once

#include <functional>
#include <vector>

#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"
#include "game/ui/MrecLayout.h"
#include "game/ui/Popup.h"

class SupermarketItemSO;

class AskRemoveItemPopup : public Popup {
  QUIMBEL_COMPONENT(AskRemoveItemPopup, Popup)

 public:
  std::vector<engine::Ref<ItemSpmkIconCtrl>> _icons;
  engine::Ref<engine::Button> _confirmBtn;
  MrecLayout::Parts _contentByMrecs;
  std::function<void(bool)> _confirmAction;  // kept after use

  void Fields(engine::FieldVisitor& v) override;

  void Show(const std::vector<SupermarketItemSO*>& items, std::function<void(bool)> result);
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void Awake() override;
};
