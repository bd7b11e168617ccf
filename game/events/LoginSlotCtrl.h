// LoginSlotCtrl: marks a login calendar's slot; it has no behaviour of its own.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class LoginSlotCtrl : public engine::Script {
  QUIMBEL_COMPONENT(LoginSlotCtrl, engine::Script)
};
