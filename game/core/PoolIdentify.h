// PoolIdentify: the back-link from a pooled clone to its pool.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class Pool;

class PoolIdentify : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(PoolIdentify, engine::MonoBehaviour)
 public:
  Pool* pool = nullptr;
};
