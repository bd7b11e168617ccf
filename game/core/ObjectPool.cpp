/*
 * Finds idle objects, grows a pool from its own members and destroys it. An object is idle when
 * its own active flag is off, whatever the state of its parents.
 */
#include "game/core/ObjectPool.h"

namespace Qo {

engine::Transform* ObjectPool::MakeHolder(const std::string& poolName) {
  return &engine::GameObject::Create("[Pool]: " + poolName)->transform();
}

std::vector<engine::Component*> ObjectPool::GetSuiableObjects(const std::string& poolName) {
  std::vector<engine::Component*> out;
  auto it = pools_.find(poolName);
  if (it == pools_.end()) return out;
  for (auto& ref : it->second.objects)
    if (engine::Component* c = ref.Get(); c && !c->gameObject().activeSelf()) out.push_back(c);
  return out;
}

bool ObjectPool::AddMoreObject(const std::string& poolName, int amount) {
  auto it = pools_.find(poolName);
  if (it == pools_.end()) {
    engine::Log::Warning("AddMoreObject failed! Because PoolName: " + poolName + " is not exists!");
    return false;
  }
  engine::Component* prefab = nullptr;
  // The first live object serves as the prefab, whether in use or not. A pool that never had an
  // object, or whose objects are all destroyed, cannot grow this way.
  for (auto& ref : it->second.objects)
    if ((prefab = ref.Get())) break;
  if (!prefab) {
    engine::Log::Info("Can't find Prefab");
    return false;
  }
  for (int i = 0; i < amount; ++i) it->second.objects.emplace_back(Clone(prefab, it->second.holder.Get()));
  return true;
}

void ObjectPool::DestroyPool(const std::string& poolName) {
  auto it = pools_.find(poolName);
  if (it == pools_.end()) {
    engine::Log::Warning("DestroyPool failed! Because PoolName: " + poolName + " is not exists!");
    return;
  }
  // The entry is erased even when the holder is already gone, so the name can be registered again.
  if (engine::Transform* holder = it->second.holder.Get()) engine::Destroy(&holder->gameObject());
  pools_.erase(it);
}

}  // namespace Qo
