// DecorItemEmotionSO: the eater's reaction to each cooking item of one kind.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "game/core/DecorItemSO.h"
#include "game/core/SoundType.h"

class DecorItemEmotionSO : public engine::Asset {
 public:
  engine::OrderedMap<DecorItemSO*, EmotionType> Data;

  void Fields(engine::FieldVisitor& v) { v.Field("Data", Data); }
};
