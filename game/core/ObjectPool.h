// Qo::ObjectPool: named pools of components under holders "[Pool]: <name>".
#pragma once

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace Qo {

// Objects are never taken out of their pool's list when handed out; the active flag alone
// separates used from idle. GetObject and GetRandomObject activate what they return, and
// deactivating the object makes it available again.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  // The objects may be destroyed elsewhere while still listed, so scans test each reference for
  // null.
  struct Entry {
    engine::Ref<engine::Transform> holder;
    std::list<engine::Ref<engine::Component>> objects;
  };

  // Throws std::invalid_argument when the name is registered already.
  template <class T>
  engine::Transform* CreatePool(const std::string& poolName) {
    if (pools_.count(poolName))
      throw std::invalid_argument("An item with the same key has already been added. Key: " + poolName);
    engine::Transform* holder = MakeHolder(poolName);
    pools_[poolName] = Entry{holder, {}};
    return holder;
  }
  // An existing pool is returned as it is, and template, size and holder are then ignored.
  // Otherwise a holder is made if none was given and filled with inactive clones; a size of 0 or
  // less gives an empty pool.
  template <class T>
  engine::Transform* CreatePool(const std::string& poolName, T* templateObject, int size, engine::Transform* holder) {
    if (auto it = pools_.find(poolName); it != pools_.end()) return it->second.holder.Get();
    if (!holder) holder = MakeHolder(poolName);
    Entry entry{holder, {}};
    for (int i = 0; i < size; ++i) entry.objects.emplace_back(Clone(templateObject, holder));
    // The entry is stored only once filled, so an exception while cloning leaves no half-built
    // pool under the name.
    pools_[poolName] = std::move(entry);
    return holder;
  }
  template <class T>
  T* GetObject(const std::string& poolName, bool addIfNotEnough, T* templateObject) {
    auto it = pools_.find(poolName);
    if (it == pools_.end()) {
      engine::Log::Warning("GetObject failed! Because PoolName: " + poolName + " is not exists!");
      return nullptr;
    }
    // The second pass finds the clone added at the end of the first, so one call adds at most one
    // object.
    for (int attempt = 0; attempt < 2; ++attempt) {
      auto idle = GetSuiableObjects(poolName);
      if (!idle.empty()) {
        idle.front()->gameObject().SetActive(true);
        return dynamic_cast<T*>(idle.front());
      }
      // Without permission to grow or without a template, a pool that has no idle object gives
      // null.
      if (!addIfNotEnough || attempt == 1 || !templateObject) break;
      it->second.objects.emplace_back(Clone(templateObject, it->second.holder.Get()));
    }
    return nullptr;
  }
  // Chooses among the idle objects only and, unlike GetObject, never adds one: when all are in use
  // the result is null.
  template <class T>
  T* GetRandomObject(const std::string& poolName) {
    if (!pools_.count(poolName)) {
      engine::Log::Warning("GetObject failed! Because PoolName: " + poolName + " is not exists!");
      return nullptr;
    }
    auto idle = GetSuiableObjects(poolName);
    if (idle.empty()) return nullptr;
    engine::Component* pick = idle[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(idle.size())))];
    pick->gameObject().SetActive(true);
    return dynamic_cast<T*>(pick);
  }
  template <class T>
  bool AddObject(const std::string& poolName, T* obj) {
    auto it = pools_.find(poolName);
    if (it == pools_.end()) {
      engine::Log::Warning("AddMoreObject failed! Because PoolName: " + poolName + " is not exists!");
      return false;
    }
    // The object moves under the pool's holder, but its active flag is not touched here: one added
    // while active is handed out only after it has been deactivated.
    obj->transform().SetParent(it->second.holder.Get());
    it->second.objects.emplace_back(obj);
    return true;
  }
  bool AddMoreObject(const std::string& poolName, int amount);
  // Destroys the holder with its objects and forgets the name.
  void DestroyPool(const std::string& poolName);
  bool HasPool(const std::string& poolName) const { return pools_.count(poolName) != 0; }

  // The live components of a pool whose objects are inactive.
  std::vector<engine::Component*> GetSuiableObjects(const std::string& poolName);

 private:
  static engine::Transform* MakeHolder(const std::string& poolName);
  // The copy gets the template's own name and starts inactive, so it counts as idle at once.
  // Without a holder it is created with no parent.
  template <class T>
  static engine::Component* Clone(T* templateObject, engine::Transform* holder) {
    T* copy = engine::Instantiate(templateObject, holder ? &holder->gameObject() : nullptr);
    copy->gameObject().SetName(templateObject->gameObject().name());
    copy->gameObject().SetActive(false);
    return copy;
  }
  // Map iterators stay valid when other pools are added, so GetObject can keep its iterator while
  // it clones.
  std::map<std::string, Entry> pools_;
};

}  // namespace Qo
