// SlotCtrl: one slot of a selection list. Derived slots show the data they are given.
#pragma once

#include <any>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class SlotCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SlotCtrl, engine::Script)
 public:
  // Shows one item; the base shows nothing and accepts every item.
  virtual bool Init(const std::any& data) { return true; }
};
