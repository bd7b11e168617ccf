// XMasLive: the Christmas live-stream screen, entered like the supermarket's.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"

class XMasLive : public SupermarketLivePanel {
  QUIMBEL_COMPONENT(XMasLive, SupermarketLivePanel)
};
