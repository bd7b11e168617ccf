#include "game/supermarket_seafood/SupermarketSeafoodTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/TestHomeSeafood.h"
#include "game/supermarket_seafood/ToppingSelectionScroll.h"
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"
#include "game/supermarket_seafood/SlotBasket.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/supermarket_seafood/ShelfCtrl.h"
#include "game/supermarket_seafood/ShoppingViewCtrl.h"
#include "game/supermarket_seafood/JumpChildScrollView.h"
#include "game/supermarket_seafood/DoorCtrl.h"
#include "game/supermarket_seafood/FridgeCtrl.h"

void RegisterSupermarketSeafood() {
  using engine::TypeRegistry;
  TypeRegistry::Register<SupermarketPanel>();
  TypeRegistry::Register<PayPanel>();
  TypeRegistry::Register<SupermarketLivePanel>();
  TypeRegistry::Register<EndLivePanel>();
  TypeRegistry::Register<MakeSeaFoodPanel>();
  TypeRegistry::Register<FishingEvent>();
  TypeRegistry::Register<CaughtFishLayer>();
  TypeRegistry::Register<TestHomeSeafood>();
  TypeRegistry::Register<ToppingSelectionScroll>();
  TypeRegistry::Register<ItemSpmkIconCtrl>();
  TypeRegistry::Register<SlotShelfCtrl>();
  TypeRegistry::Register<SlotBasket>();
  TypeRegistry::Register<BasketCtrl>();
  TypeRegistry::Register<ShelfCtrl>();
  TypeRegistry::Register<ShoppingViewCtrl>();
  TypeRegistry::Register<JumpChildScrollView>();
  TypeRegistry::Register<DoorCtrl>();
  TypeRegistry::Register<FridgeCtrl>();
}
