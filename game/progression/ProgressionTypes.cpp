/*
 * Makes the progression and decor types known to the engine's type registry through one flat list
 * of calls. Components go through TypeRegistry::Register and data assets through
 * RegisterFieldsAsset. The calls hand nothing to each other, so adding a type takes its include
 * above and one line in the function.
 */
#include "game/progression/ProgressionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/FieldsAsset.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DailyRewardSlot.h"
#include "game/progression/ItemDecorData.h"
#include "game/progression/DataSpinGacha.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/PopupClaimRewardGacha.h"
#include "game/progression/RewardSpinGacha.h"
#include "game/progression/SpinController.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/AssignedMissionCtrl.h"
#include "game/progression/DecorMissionHandle.h"
#include "game/progression/GachaMissionHandle.h"
#include "game/progression/MakeGelatoMissionHandle.h"
#include "game/progression/MakeJellyMissionHandle.h"
#include "game/progression/MissionIcon.h"
#include "game/progression/MissionIconCtrl.h"
#include "game/progression/OtherMissionHandle.h"
#include "game/progression/PartimeJobMissionHandle.h"
#include "game/progression/RewardIcon.h"
#include "game/progression/SupermarketMissionHandle.h"
#include "game/progression/DailyMissionTagCtrl.h"
#include "game/progression/SpecialDailyMissionSO.h"
#include "game/progression/MilestoneIconCtrl.h"
#include "game/progression/MilestoneProcessCtrl.h"
#include "game/progression/MissionCompleteNotify.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/progression/AudioParttimeJob.h"
#include "game/progression/CheatGameManager.h"
#include "game/progression/CheatPopup.h"
#include "game/progression/HideElement.h"
#include "game/progression/CountdownTime.h"
#include "game/progression/CupOfBobaTea.h"
#include "game/progression/CustomerJobParttime.h"
#include "game/progression/FinishPanel.h"
#include "game/progression/HowToPlayPopup.h"
#include "game/progression/ReadyGoText.h"
#include "game/progression/ButtonTypeDecor.h"
#include "game/progression/CertPopup.h"
#include "game/progression/ConfirmBuyPopup.h"
#include "game/progression/DecorItem.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/ItemDecor.h"
#include "game/progression/ListItemDecorController.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/DecorRoomProcessPopup.h"
#include "game/progression/SelectDecorItemPopup.h"
#include "game/progression/DecorRoomCharacterCtrl.h"
#include "game/progression/DoorBgCtrl.h"
#include "game/progression/FurnitureCtrl.h"
#include "game/progression/FurnitureDoorCtrl.h"
#include "game/progression/FurnitureSO.h"
#include "game/progression/RoomCtrl.h"
#include "game/progression/SelectionBoardCtrl.h"
#include "game/progression/SelectionSlot.h"
#include "game/progression/SmoothFollow.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/BaseCondition.h"
#include "game/progression/NoticeIconCtrl.h"
#include "game/progression/UnlockCtrl.h"

// This has to run before a scene that uses these types is loaded. Including a header is not
// enough: a type without a line in the list is not registered by this function.
void RegisterProgression() {
  using engine::TypeRegistry;
  // Data assets take this call instead of TypeRegistry::Register. DataSpinGacha,
  // SpecialDailyMissionSO and FurnitureSO below are handled the same way.
  RegisterFieldsAsset<DataItemDecor>();
  TypeRegistry::Register<DailyLoginPopup>();
  TypeRegistry::Register<DailyRewardSlot>();
  TypeRegistry::Register<GachaPopup>();
  RegisterFieldsAsset<DataSpinGacha>();
  TypeRegistry::Register<SpinController>();
  TypeRegistry::Register<RewardSpinGacha>();
  // Its base class Popup has no line in this function; only the derived type is listed.
  TypeRegistry::Register<PopupClaimRewardGacha>();
  TypeRegistry::Register<DailyMissionPopup>();
  TypeRegistry::Register<AssignedMissionCtrl>();
  TypeRegistry::Register<MissionIcon>();
  // SubMissionIcon and CustomerMissionIcon have no include under their own names; their
  // declarations arrive through the other headers above.
  TypeRegistry::Register<SubMissionIcon>();
  TypeRegistry::Register<CustomerMissionIcon>();
  TypeRegistry::Register<MissionIconCtrl>();
  TypeRegistry::Register<RewardIcon>();
  // Mission handles are listed one by one. BaseMissionHandle, the base of PartimeJobMissionHandle,
  // is not in the list, so a new handle needs a line of its own.
  TypeRegistry::Register<MakeJellyMissionHandle>();
  TypeRegistry::Register<SupermarketMissionHandle>();
  TypeRegistry::Register<PartimeJobMissionHandle>();
  TypeRegistry::Register<MakeGelatoMissionHandle>();
  TypeRegistry::Register<GachaMissionHandle>();
  TypeRegistry::Register<DecorMissionHandle>();
  TypeRegistry::Register<OtherMissionHandle>();
  TypeRegistry::Register<DailyMissionManager>();
  TypeRegistry::Register<DailyMissionTagCtrl>();
  RegisterFieldsAsset<SpecialDailyMissionSO>();
  // PopupClaimRewardGacha looks this type up through UIManager when it closes, to announce
  // completed missions.
  TypeRegistry::Register<MissionNotifyCtrl>();
  TypeRegistry::Register<MissionCompleteNotify>();
  TypeRegistry::Register<MilestoneIconCtrl>();
  TypeRegistry::Register<MilestoneProcessCtrl>();
  // The panel holds references to AudioParttimeJob, CountdownTime, CupOfBobaTea,
  // CustomerJobParttime, FinishPanel, HowToPlayPopup and ReadyGoText, so a scene with the panel
  // needs those types too. They are all registered in the lines that follow.
  TypeRegistry::Register<PartTimeJobPanel>();
  TypeRegistry::Register<AudioParttimeJob>();
  TypeRegistry::Register<CheatGameManager>();
  TypeRegistry::Register<CheatPopup>();
  TypeRegistry::Register<HideElement>();
  TypeRegistry::Register<CountdownTime>();
  TypeRegistry::Register<CupOfBobaTea>();
  TypeRegistry::Register<CustomerJobParttime>();
  TypeRegistry::Register<FinishPanel>();
  TypeRegistry::Register<HowToPlayPopup>();
  TypeRegistry::Register<ReadyGoText>();
  TypeRegistry::Register<DecorPanel>();
  TypeRegistry::Register<ButtonTypeDecor>();
  TypeRegistry::Register<ListItemDecorController>();
  TypeRegistry::Register<ItemDecor>();
  TypeRegistry::Register<ConfirmBuyPopup>();
  TypeRegistry::Register<CertPopup>();
  TypeRegistry::Register<DecorItem>();
  TypeRegistry::Register<DecorRoomModePanel>();
  TypeRegistry::Register<DecorRoomProcessPopup>();
  // SelectDecorItemPopup, DecorRoomCharacterCtrl, SelectionSlot and SelectionBoardCtrl are
  // declared inside DecorRoomMode and must be qualified here, though their header names do not
  // show it.
  TypeRegistry::Register<DecorRoomMode::SelectDecorItemPopup>();
  RegisterFieldsAsset<FurnitureSO>();
  // RoomCtrl refers to FurnitureCtrl and FurnitureDoorCtrl objects in its fields and works with
  // the SmoothFollow of the character, so a room scene depends on these lines together.
  TypeRegistry::Register<RoomCtrl>();
  TypeRegistry::Register<FurnitureCtrl>();
  TypeRegistry::Register<FurnitureDoorCtrl>();
  TypeRegistry::Register<DoorBgCtrl>();
  TypeRegistry::Register<DecorRoomMode::DecorRoomCharacterCtrl>();
  TypeRegistry::Register<SmoothFollow>();
  TypeRegistry::Register<DecorRoomMode::SelectionSlot>();
  TypeRegistry::Register<DecorRoomMode::SelectionBoardCtrl>();
  // RewardIcon and RewardSpinGacha reach this one through its static Instance() and accept null,
  // showing less when there is none.
  TypeRegistry::Register<ItemDecorManager>();
  TypeRegistry::Register<NoticeIconCtrl>();
  TypeRegistry::Register<UnlockCtrl>();
  TypeRegistry::Register<BaseCondition>();
}
