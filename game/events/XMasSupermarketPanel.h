// XMasSupermarketPanel: the Christmas shop: the supermarket's shopping screen whose Done goes to
// the Christmas pay screen and whose X, after a yes, goes home and logs the level as failed.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SupermarketPanel.h"

class XMasSupermarketPanel : public SupermarketPanel {
  QUIMBEL_COMPONENT(XMasSupermarketPanel, SupermarketPanel)

 protected:
  void OnPressDoneBtn() override;
  void OnPressXBtn() override;
};
