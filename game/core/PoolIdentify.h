// PoolIdentify: the back-link from a pooled clone to its pool.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class Pool;

class PoolIdentify : public engine::Script {
  QUIMBEL_COMPONENT(PoolIdentify, engine::Script)
 public:
  Pool* pool = nullptr;
};
