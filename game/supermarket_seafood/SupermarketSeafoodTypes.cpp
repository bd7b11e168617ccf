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
#include "game/supermarket_seafood/BillItemCtrl.h"
#include "game/supermarket_seafood/BlindBoxItemCtrl.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/supermarket_seafood/DragDropItem.h"
#include "game/supermarket_seafood/PayDoneState.h"
#include "game/supermarket_seafood/PayIdleState.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/PayMachineState.h"
#include "game/supermarket_seafood/ScanCtrl.h"
#include "game/supermarket_seafood/ScanItem.h"
#include "game/supermarket_seafood/ScanState.h"
#include "game/supermarket_seafood/WaitScanState.h"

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
  TypeRegistry::Register<DragDropItem>();
  TypeRegistry::Register<ScanItem>();
  TypeRegistry::Register<BillItemCtrl>();
  TypeRegistry::Register<PayMachineCtrl>();
  TypeRegistry::Register<PayMachineState>();
  TypeRegistry::Register<PayIdleState>();
  TypeRegistry::Register<WaitScanState>();
  TypeRegistry::Register<ScanState>();
  TypeRegistry::Register<PayDoneState>();
  TypeRegistry::Register<ScanCtrl>();
  TypeRegistry::Register<SupermarketItemMukbang>();
  TypeRegistry::Register<BlindBoxItemCtrl>();
}
