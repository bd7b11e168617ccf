// DailyRewardSlot: one day of the login calendar: its coins and day number, or its seal once
// claimed.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class DailyRewardSlot : public engine::Script {
  QUIMBEL_COMPONENT(DailyRewardSlot, engine::Script)
 public:
  engine::Ref<engine::GameObject> _icon;
  engine::Ref<engine::GameObject> _seal;
  engine::Ref<engine::Text> _coinTxt;
  engine::Ref<engine::Text> _dayTxt;

  void Fields(engine::FieldVisitor& v) override;

  virtual bool Init(int coin, int day);  // coins, "Day N", the coin shown, the seal hidden; true
  virtual void SetClaimed();             // the coins hidden, the seal shown
};
