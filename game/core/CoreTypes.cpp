#include "game/core/CoreTypes.h"

#include "engine/io/Resources.h"
#include "game/core/ArrayIntSO.h"
#include "game/core/StateSO.h"

void RegisterCoreTypes() {
  engine::RegisterIoTypes();
  engine::Resources::RegisterDataType<ArrayIntSO>();
  engine::Resources::RegisterDataType<StateSO>();
}
