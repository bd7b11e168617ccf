// SelectionItemCtrl: holds the selection slots of one item list; no behaviour of its own.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/SelectionSlotCtrl.h"

class SelectionItemCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SelectionItemCtrl, engine::Script)
 public:
  std::vector<engine::Ref<SelectionSlotCtrl>> m_Slots;

  void Fields(engine::FieldVisitor& v) override { v.Field("_Slots", m_Slots); }
};
