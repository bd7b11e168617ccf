/*
 * Makes the core asset types and components known to the engine in one call. Assets go to
 * Resources, directly or through RegisterFieldsAsset, and components go to TypeRegistry. The
 * registrations are plain calls in sequence, with no condition or result check between them.
 */
#include "game/core/CoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/io/Resources.h"
#include "game/core/ArrayIntSO.h"
#include "game/core/AudioManager.h"
#include "game/core/BaseStateMachine.h"
#include "game/core/ComponentExtension.h"
#include "game/core/ObjectHelper.h"
#include "game/core/QoBehaviour.h"
#include "game/core/TextArraySO.h"
#include "game/core/TextMaterialSO.h"
#include "game/core/CharacterSoundSO.h"
#include "game/core/FieldsAsset.h"
#include "game/core/GameSoundSO.h"
#include "game/core/DeSpawnByTime.h"
#include "game/core/HolidayEventCalendarSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelProcessCtrl.h"
#include "game/core/PoolIdentify.h"
#include "game/core/Pooler.h"
#include "game/core/SmartPool.h"
#include "game/core/StateSO.h"
#include "game/core/DataByLevel.h"
#include "game/core/DecorItemEmotionSO.h"
#include "game/core/DecorItemSO.h"
#include "game/core/EasterEggSO.h"
#include "game/core/FishSO.h"
#include "game/core/ToppingSO.h"
#include "game/core/GameRewardDataSO.h"
#include "game/core/MissionSO.h"
#include "game/core/MukbangItemSO.h"

void RegisterCoreSubsystem() {
  // These four asset types are registered with Resources directly, not through the
  // RegisterFieldsAsset helper used below.
  engine::Resources::RegisterDataType<ArrayIntSO>();
  engine::Resources::RegisterDataType<StateSO>();
  engine::Resources::RegisterDataType<TextArraySO>();
  engine::Resources::RegisterDataType<HolidayEventCalendarSO>();

  // Types passed to this helper describe their data in a Fields method, as CharacterSoundSO does
  // with its two sound maps.
  RegisterFieldsAsset<GameSoundSO>();
  RegisterFieldsAsset<CharacterSoundSO>();
  RegisterFieldsAsset<TextMaterialSO>();

  RegisterFieldsAsset<DecorItemSO>();
  RegisterFieldsAsset<SortOrder>();
  RegisterFieldsAsset<DecorItemEmotionSO>();
  // CatalogueChecks loads this type, SupermarketItemSO and FishSO by folder when it looks for
  // missing eating sounds.
  RegisterFieldsAsset<MukbangItemSO>();
  RegisterFieldsAsset<SupermarketItemSO>();
  RegisterFieldsAsset<SupermarketItemListSO>();
  RegisterFieldsAsset<GameRewardDataSO>();
  RegisterFieldsAsset<DataByLevel>();
  RegisterFieldsAsset<FishSO>();
  RegisterFieldsAsset<ToppingSO>();
  RegisterFieldsAsset<EasterEggSO>();
  RegisterMissionAssets();

  // Components are registered by concrete class. Qo::BaseProcess cannot be created itself, because
  // its OnChangeValue is pure virtual.
  engine::TypeRegistry::Register<AudioManager>();
  engine::TypeRegistry::Register<BaseStateMachine>();
  engine::TypeRegistry::Register<HolidayEventManager>();
  engine::TypeRegistry::Register<PoolIdentify>();
  engine::TypeRegistry::Register<SmartPool>();
  engine::TypeRegistry::Register<DeSpawnByTime>();
  engine::TypeRegistry::Register<Vek::Packages::DesignPattern::Pooler>();
  engine::TypeRegistry::Register<Qo::QoBehaviour>();
  engine::TypeRegistry::Register<ObjectHelper>();
  engine::TypeRegistry::Register<AutoDestroyParticleSystem>();
  engine::TypeRegistry::Register<AutoDestroyParticle>();
  engine::TypeRegistry::Register<Test>();
  engine::TypeRegistry::Register<Qo::LevelProcessCtrl>();
}
