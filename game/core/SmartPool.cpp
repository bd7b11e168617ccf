/*
 * Keeps one Pool per template object and routes requests to it, making the pool the first time a
 * template is seen. Spawning finds the pool by template, while despawning finds it through the
 * PoolIdentify component on the object itself, so the caller need not know the template.
 */
#include "game/core/SmartPool.h"

#include "engine/core/Log.h"
#include "game/core/PoolIdentify.h"

bool SmartPool::Init(engine::GameObject* templateObject, int quantify) {
  // False means a null template or one that already has a pool. Preload therefore acts on the
  // first sight of a template only, and its count is ignored afterwards.
  if (!templateObject || pools_.count(templateObject)) return false;
  pools_[templateObject] = std::make_unique<Pool>(templateObject, quantify, &gameObject());
  return true;
}

Pool* SmartPool::GetPool(engine::GameObject* templateObject) {
  if (!templateObject) return nullptr;
  Init(templateObject, DEFAULT_POOL_SIZE);
  return pools_[templateObject].get();
}

engine::GameObject* SmartPool::Spawn(engine::GameObject* templateObject, engine::Vector3 position,
                                     engine::Quaternion rotation) {
  Pool* pool = GetPool(templateObject);
  return pool ? pool->Spawn(position, rotation) : nullptr;
}

void SmartPool::Preload(engine::GameObject* templateObject, int count) {
  if (Init(templateObject, count)) pools_[templateObject]->Preload(count);
}

void SmartPool::Despawn(engine::GameObject* obj) {
  if (!obj) return;
  if (auto* id = obj->GetComponent<PoolIdentify>(); id && id->pool) {
    id->pool->Despawn(obj);
    return;
  }
  engine::Log::Error(obj->name() + " is not exist pool. It will be destroyed");
  engine::DestroyImmediate(obj);
}

void SmartPool::ReturnPool(engine::GameObject* templateObject) {
  auto it = pools_.find(templateObject);
  if (it != pools_.end()) it->second->ReturnPool();
}
