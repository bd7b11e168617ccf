/*
 * Enters the seasonal event types into the engine's registry in one function. Two calls are used:
 * TypeRegistry::Register for the components, and RegisterFieldsAsset for the three data assets,
 * NoelGachaSO, LoginEventSO and EasterMiniGameSo. Both are templates that take the type itself, so
 * a new type needs its header above as well as its line below.
 */
#include "game/events/EventsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/FieldsAsset.h"
#include "game/events/NoelGachaPanel.h"
#include "game/events/NoelGachaSO.h"
#include "game/events/NoelLoginNotice.h"
#include "game/events/NoelRewardSlot.h"
#include "game/events/PinetreeLucky.h"
#include "game/events/NoelModeCtrl.h"
#include "game/events/NoelLoginPopup.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/events/XMasGachaPanel.h"
#include "game/events/XMasPayPanel.h"
#include "game/events/XMasLive.h"
#include "game/events/XMasEndLivePanel.h"
#include "game/events/EasterCurrencyBar.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPopup.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/HatchingPanel.h"
#include "game/events/EasterEventTransition.h"
#include "game/events/MiniGamePage.h"
#include "game/events/EasterLineInfoCtrl.h"
#include "game/events/EasterIconCtrl.h"
#include "game/events/HatchingTimeProcess.h"
#include "game/events/NestCtrl.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/ScreenStartGame.h"
#include "game/events/ScreenMiniGame.h"
#include "game/events/EasterInfoPopup.h"
#include "game/events/EasterLoginPopup.h"
#include "game/events/EasterOutOfSlotPopup.h"
#include "game/events/EasterTimeoutPopup.h"
#include "game/events/EasterEggOptionAdPopup.h"
#include "game/events/EasterBuyBuffPopup.h"
#include "game/events/RefillHeartPopup.h"
#include "game/events/EasterLoginCtrl.h"
#include "game/events/EasterLoginSlot.h"
#include "game/events/LoginEventSO.h"
#include "game/events/LoginSlotCtrl.h"
#include "game/events/BaseEventObject.h"
#include "game/events/GameEventActiveObjects.h"
#include "game/events/GameEventChangeSprites.h"
#include "game/events/ThemeByHolidayEvent.h"
#include "game/events/ValentineEventCtrl.h"
#include "game/core/FieldsAsset.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/CollectAmountEgg.h"
#include "game/events/CollectBoomEgg.h"
#include "game/events/CollectX2Egg.h"
#include "game/events/EasterMiniGameSo.h"
#include "game/events/EggPoolCtrl.h"
#include "game/events/FallEggCtrl.h"

void RegisterEvents() {
  using engine::TypeRegistry;
  // The winter types come first, components before their one data asset.
  TypeRegistry::Register<NoelModeCtrl>();
  TypeRegistry::Register<NoelLoginPopup>();
  TypeRegistry::Register<XMasSupermarketPanel>();
  TypeRegistry::Register<XMasGachaPanel>();
  TypeRegistry::Register<XMasPayPanel>();
  TypeRegistry::Register<XMasLive>();
  TypeRegistry::Register<XMasEndLivePanel>();
  TypeRegistry::Register<NoelRewardSlot>();
  TypeRegistry::Register<NoelLoginNotice>();
  TypeRegistry::Register<PinetreeLucky>();
  TypeRegistry::Register<NoelGachaPanel>();
  RegisterFieldsAsset<NoelGachaSO>();
  TypeRegistry::Register<EasterEventCtrl>();
  TypeRegistry::Register<EasterCurrencyBar>();
  TypeRegistry::Register<EasterEventPopup>();
  TypeRegistry::Register<EasterEventPanel>();
  TypeRegistry::Register<HatchingPanel>();
  TypeRegistry::Register<EasterEventTransition>();
  TypeRegistry::Register<MiniGamePage>();
  TypeRegistry::Register<EasterLineInfoCtrl>();
  TypeRegistry::Register<EasterIconCtrl>();
  // Only the derived bar is entered here; its base TimeProcessCtrl, named in the class's component
  // macro, has no line in this function.
  TypeRegistry::Register<HatchingTimeProcess>();
  TypeRegistry::Register<NestCtrl>();
  TypeRegistry::Register<EasterRewardLayer>();
  TypeRegistry::Register<ScreenStartGame>();
  TypeRegistry::Register<ScreenMiniGame>();
  TypeRegistry::Register<EasterInfoPopup>();
  TypeRegistry::Register<EasterLoginPopup>();
  TypeRegistry::Register<EasterOutOfSlotPopup>();
  TypeRegistry::Register<EasterTimeoutPopup>();
  TypeRegistry::Register<EasterEggOptionAdPopup>();
  TypeRegistry::Register<EasterBuyBuffPopup>();
  TypeRegistry::Register<RefillHeartPopup>();
  // A data asset, so it takes the other call. LoginEventCtrl refers to such an asset for its
  // rewards, its event period and the key of its saved record.
  RegisterFieldsAsset<LoginEventSO>();
  // This type has no include of its own above; its definition arrives through another of the
  // headers, so trimming that list can break this line.
  TypeRegistry::Register<LoginEventCtrl>();
  TypeRegistry::Register<EasterLoginCtrl>();
  TypeRegistry::Register<EasterLoginSlot>();
  TypeRegistry::Register<LoginSlotCtrl>();
  TypeRegistry::Register<ValentineEventCtrl>();
  // This component and the next implement IGameEventObject. The interface is abstract and cannot
  // be created, so it has no entry itself.
  TypeRegistry::Register<GameEventActiveObjects>();
  TypeRegistry::Register<GameEventChangeSprites>();
  TypeRegistry::Register<BaseEventObject>();
  TypeRegistry::Register<ThemeByHolidayEvent>();
  RegisterFieldsAsset<EasterMiniGameSo>();
  TypeRegistry::Register<CharacterBasketCtrl>();
  // FallEggCtrl searches the components of its own object for an ICollectEgg, so an egg's effect
  // has to be a component beside it.
  TypeRegistry::Register<FallEggCtrl>();
  // The pool's kinds are FallEggInfo values inside this component. They are visited through their
  // own Fields and have no entry here.
  TypeRegistry::Register<EggPoolCtrl>();
  TypeRegistry::Register<CollectAmountEgg>();
  TypeRegistry::Register<CollectX2Egg>();
  TypeRegistry::Register<CollectBoomEgg>();
}
