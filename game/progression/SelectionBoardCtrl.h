// SelectionBoardCtrl: a board of variant slots with a selection mark, selected by slot name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/FurnitureSO.h"
#include "game/progression/SelectionSlot.h"
#include "game/ui/MarkObject.h"

namespace DecorRoomMode {

class SelectionBoardCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SelectionBoardCtrl, engine::Script)
 public:
  engine::Event<const std::string&> onSelect;  // the slot's object name
  std::vector<engine::Ref<SelectionSlot>> _slots;
  engine::Ref<MarkObject> _markObject;
  engine::Ref<SelectionSlot> _curSelect;
  FurnitureSO* _furnitureSo = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  void Setup(FurnitureSO* so, const std::string& selected);
  void SelectWithoutEvent(SelectionSlot* slot);
  void OnSelectSlot(SelectionSlot* slot);

 protected:
  void Awake() override;

 private:
  void MoveMark(SelectionSlot* slot);
};

}  // namespace DecorRoomMode
