// OptionBoardCtrl: holds an option board's scroll view and selection mark; no behaviour of its own.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/IOptionBoard.h"
#include "game/ui/MarkObject.h"

class OptionBoardCtrl : public engine::Script, public IOptionBoard {
  QUIMBEL_COMPONENT(OptionBoardCtrl, engine::Script)
 public:
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  engine::Ref<MarkObject> m_MarkObj;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("_ScrollRect", m_ScrollRect);
    v.Field("_MarkObj", m_MarkObj);
  }
};
