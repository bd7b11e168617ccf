// SmartPool: the general pool service, one Pool per template object, under the service's object.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/TypeRegistry.h"
#include "game/core/Pool.h"
#include "game/core/SingletonDontDestroy.h"

// Hands out and takes back pooled objects, with the template object as the key to its pool. Spawn
// and GetPool make a missing pool with the default size, while Preload makes it with the caller's
// count.
class SmartPool : public SingletonDontDestroy<SmartPool> {
  QUIMBEL_COMPONENT(SmartPool, engine::Script)
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  engine::GameObject* Spawn(engine::GameObject* templateObject, engine::Vector3 position,
                            engine::Quaternion rotation = engine::Quaternion::identity());
  Pool* GetPool(engine::GameObject* templateObject);
  void Preload(engine::GameObject* templateObject, int count);
  void Despawn(engine::GameObject* obj);
  void ReturnPool(engine::GameObject* templateObject);

 private:
  bool Init(engine::GameObject* templateObject, int quantify);
  // Owns the pools. The key is the template's address, so two templates with equal content get
  // separate pools.
  std::unordered_map<engine::GameObject*, std::unique_ptr<Pool>> pools_;
};
