// DecorRoomProcessPopup: offers the room's next piece: its name, icon and price, and a bar of
// the pieces placed so far. The buy button is live once shown while the coins cover the price;
// a purchase takes the coins, stores the piece with its first variant and closes the dialog,
// after which onBought runs.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/FurnitureCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/ProcessTxtMarkCtrl.h"

class DecorRoomProcessPopup : public Popup {
  QUIMBEL_COMPONENT(DecorRoomProcessPopup, Popup)
 public:
  engine::Event<FurnitureCtrl*> onBought;  // after the dialog has closed on a purchase
  engine::Ref<engine::Text> _itemNameTxt;
  engine::Ref<engine::Text> _priceTxt;
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::Button> _buyBtn;
  engine::Ref<ProcessTxtMarkCtrl> _processCtrl;
  engine::Ref<FurnitureCtrl> _furniture;

  void Fields(engine::FieldVisitor& v) override;

  FurnitureCtrl* BoughtFurniture() const { return _boughtFurniture.Get(); }
  DecorRoomProcessPopup* Setup(FurnitureCtrl* furniture, int max, int current);
  void ShowPopup(std::function<void()> callbackOnComplete) override;
  void OnPressBuy();

 protected:
  void Awake() override;

 private:
  engine::Ref<FurnitureCtrl> _boughtFurniture;
};
