// XMasPayPanel: the Christmas pay screen, entered like the supermarket's pay screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/PayPanel.h"

class XMasPayPanel : public PayPanel {
  QUIMBEL_COMPONENT(XMasPayPanel, PayPanel)
};
