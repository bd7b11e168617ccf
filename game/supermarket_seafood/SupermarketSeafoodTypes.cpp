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
}
