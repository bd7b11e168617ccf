// SelectDecorItemPopup: the decoration room's variant picker. Set up on a location with the
// variant shown, it fills its slots with the piece's variants; a slot press stores the choice
// through the screen (onSelected) and shows it on the piece. While it is open the screen's HUD
// is hidden; each hide after a purchase sends "buy_item_decor".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/FurnitureCtrl.h"
#include "game/progression/SelectionSlot.h"
#include "game/ui/MarkObject.h"
#include "game/ui/Popup.h"

namespace DecorRoomMode {

class SelectDecorItemPopup : public Popup {
  QUIMBEL_COMPONENT(SelectDecorItemPopup, Popup)
 public:
  engine::Event<const std::string&, int> onSelected;  // (location name, variant index)
  std::vector<engine::Ref<SelectionSlot>> _slots;
  engine::Ref<MarkObject> _markObject;
  int _curSelectIndex = 0;
  engine::Ref<FurnitureCtrl> _furnitureCtrl;

  void Fields(engine::FieldVisitor& v) override;

  SelectDecorItemPopup* Setup(FurnitureCtrl* furnitureCtrl, int index);
  void ShowPopup(std::function<void()> callback) override;  // an open picker only re-targets
  void HidePopup(std::function<void()> callback) override;
  void OnSelectSlot(SelectionSlot* slot);

 protected:
  void Awake() override;
};

}  // namespace DecorRoomMode
