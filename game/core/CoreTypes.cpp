#include "game/core/CoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/io/Resources.h"
#include "game/core/ArrayIntSO.h"
#include "game/core/AudioManager.h"
#include "game/core/BaseStateMachine.h"
#include "game/core/CharacterSoundSO.h"
#include "game/core/FieldsAsset.h"
#include "game/core/GameSoundSO.h"
#include "game/core/DeSpawnByTime.h"
#include "game/core/HolidayEventCalendarSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/PoolIdentify.h"
#include "game/core/Pooler.h"
#include "game/core/SmartPool.h"
#include "game/core/StateSO.h"

void RegisterCoreSubsystem() {
  engine::Resources::RegisterDataType<ArrayIntSO>();
  engine::Resources::RegisterDataType<StateSO>();
  engine::Resources::RegisterDataType<HolidayEventCalendarSO>();

  RegisterFieldsAsset<GameSoundSO>();
  RegisterFieldsAsset<CharacterSoundSO>();

  engine::TypeRegistry::Register<AudioManager>();
  engine::TypeRegistry::Register<BaseStateMachine>();
  engine::TypeRegistry::Register<HolidayEventManager>();
  engine::TypeRegistry::Register<PoolIdentify>();
  engine::TypeRegistry::Register<SmartPool>();
  engine::TypeRegistry::Register<DeSpawnByTime>();
  engine::TypeRegistry::Register<Vek::Packages::DesignPattern::Pooler>();
}
