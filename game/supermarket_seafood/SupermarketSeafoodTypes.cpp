/*
 * Hands the supermarket and seafood types to engine::TypeRegistry in one call, with one Register
 * line per type. Types are passed as template arguments, so the headers above must declare every
 * name used in the function. It takes no argument, keeps no state and returns nothing; its whole
 * effect is in the registry. Components such as SupermarketPanel and Topping also declare
 * themselves with QUIMBEL_COMPONENT and list their members in Fields, and a new one needs its
 * include and its line here besides. The enum ToolCase has no line.
 */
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
#include "game/supermarket_seafood/SkeletonGraphicAnim.h"
#include "game/supermarket_seafood/Fish.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/Hook.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/CloudMover.h"
#include "game/supermarket_seafood/SeaBGScaler.h"
#include "game/supermarket_seafood/PressRelay.h"
#include "game/supermarket_seafood/Kettle.h"
#include "game/supermarket_seafood/KettleCtrl.h"
#include "game/supermarket_seafood/Bowl.h"
#include "game/supermarket_seafood/BowlCtrl.h"
#include "game/supermarket_seafood/Spice.h"
#include "game/supermarket_seafood/SpiceCtrl.h"
#include "game/supermarket_seafood/Steam.h"
#include "game/supermarket_seafood/Stove.h"
#include "game/supermarket_seafood/StoveCtrl.h"
#include "game/supermarket_seafood/Topping.h"
#include "game/supermarket_seafood/ToppingCtrl.h"
#include "game/supermarket_seafood/FoodInPlate.h"
#include "game/supermarket_seafood/BaseCookFishStep.h"
#include "game/supermarket_seafood/PourWaterStep.h"
#include "game/supermarket_seafood/AddFishStep.h"
#include "game/supermarket_seafood/AddSpicesStep.h"
#include "game/supermarket_seafood/BoilFishStep.h"
#include "game/supermarket_seafood/AddToppingStep.h"
#include "game/supermarket_seafood/SeafoodMukbang.h"
#include "game/supermarket_seafood/SaleComboCtrl.h"
#include "game/supermarket_seafood/ShelfSaleCtrl.h"
#include "game/supermarket_seafood/LuckyDessertCtrl.h"
#include "game/supermarket_seafood/BlindboxSlotShelf.h"
#include "game/supermarket_seafood/BlindboxState.h"
#include "game/supermarket_seafood/BlindboxStateMachine.h"
#include "game/supermarket_seafood/BlindboxMachineCtrl.h"

// The list is written out by hand. A renamed class stops the build here, but a forgotten one does
// not: including its header alone registers nothing through this function.
void RegisterSupermarketSeafood() {
  using engine::TypeRegistry;
  // This line names the base screen alone. A screen derived from it to override its virtual
  // operations is a type of its own and needs its own line.
  TypeRegistry::Register<SupermarketPanel>();
  TypeRegistry::Register<PayPanel>();
  TypeRegistry::Register<SupermarketLivePanel>();
  TypeRegistry::Register<EndLivePanel>();
  TypeRegistry::Register<MakeSeaFoodPanel>();
  TypeRegistry::Register<FishingEvent>();
  TypeRegistry::Register<CaughtFishLayer>();
  // TestHomeSeafood::Start looks up a PressRelay on the back button and adds no press or release
  // handlers without one; PressRelay has its own line further down.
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
  // From here the order departs from the includes: DragDropItem and ScanItem precede BillItemCtrl
  // here but follow it above. Compare the two lists by name, not by position.
  TypeRegistry::Register<DragDropItem>();
  TypeRegistry::Register<ScanItem>();
  TypeRegistry::Register<BillItemCtrl>();
  TypeRegistry::Register<PayMachineCtrl>();
  // The pay machine's states are separate types to the registry, so the line for PayMachineCtrl
  // does not cover them.
  TypeRegistry::Register<PayMachineState>();
  TypeRegistry::Register<PayIdleState>();
  TypeRegistry::Register<WaitScanState>();
  TypeRegistry::Register<ScanState>();
  TypeRegistry::Register<PayDoneState>();
  TypeRegistry::Register<ScanCtrl>();
  TypeRegistry::Register<SupermarketItemMukbang>();
  // Spelled with a capital B in Box, unlike the Blindbox types at the end of the list. C++ names
  // are case-sensitive, so keep each as its class has it.
  TypeRegistry::Register<BlindBoxItemCtrl>();
  TypeRegistry::Register<SkeletonGraphicAnim>();
  TypeRegistry::Register<Fish>();
  TypeRegistry::Register<FishCtrl>();
  TypeRegistry::Register<Hook>();
  TypeRegistry::Register<Fisher>();
  TypeRegistry::Register<CloudMover>();
  TypeRegistry::Register<SeaBGScaler>();
  TypeRegistry::Register<PressRelay>();
  // From here to ToppingCtrl the entries come in pairs, a type and its Ctrl partner, except for
  // Steam. Both halves are classes of their own and need a line each.
  TypeRegistry::Register<Kettle>();
  TypeRegistry::Register<KettleCtrl>();
  TypeRegistry::Register<Bowl>();
  TypeRegistry::Register<BowlCtrl>();
  TypeRegistry::Register<Spice>();
  TypeRegistry::Register<SpiceCtrl>();
  TypeRegistry::Register<Steam>();
  TypeRegistry::Register<Stove>();
  TypeRegistry::Register<StoveCtrl>();
  // Topping and ToppingCtrl hold Refs to each other, so neither order of these two lines would put
  // each type after the one it refers to.
  TypeRegistry::Register<Topping>();
  TypeRegistry::Register<ToppingCtrl>();
  TypeRegistry::Register<FoodInPlate>();
  TypeRegistry::Register<BaseCookFishStep>();
  TypeRegistry::Register<PourWaterStep>();
  TypeRegistry::Register<AddFishStep>();
  TypeRegistry::Register<AddSpicesStep>();
  TypeRegistry::Register<BoilFishStep>();
  TypeRegistry::Register<AddToppingStep>();
  TypeRegistry::Register<SeafoodMukbang>();
  TypeRegistry::Register<SaleComboCtrl>();
  TypeRegistry::Register<ShelfSaleCtrl>();
  TypeRegistry::Register<LuckyDessertCtrl>();
  TypeRegistry::Register<BlindboxSlotShelf>();
  // The four states have no include under their own names; BlindboxState.h and
  // BlindboxStateMachine.h are the related headers above. No type named plain BlindboxState is
  // registered, so a further state has to be added here by name.
  TypeRegistry::Register<BlindboxIdleState>();
  TypeRegistry::Register<BlindboxActState>();
  TypeRegistry::Register<BlindboxGachaState>();
  TypeRegistry::Register<BlindboxOpenState>();
  TypeRegistry::Register<BlindboxStateMachine>();
  TypeRegistry::Register<BlindboxMachineCtrl>();
}
