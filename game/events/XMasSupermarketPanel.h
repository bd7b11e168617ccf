// XMasSupermarketPanel: the Christmas supermarket screen, entered like the supermarket's.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SupermarketPanel.h"

class XMasSupermarketPanel : public SupermarketPanel {
  QUIMBEL_COMPONENT(XMasSupermarketPanel, SupermarketPanel)
};
