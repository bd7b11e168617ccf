// Pool: the idle clones of one template under a container "<template>_pool"; clones are named
// "<template>_00", "_01" … "_10", "_100" by a running number that is never reused.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

class Pool {
 public:
  Pool(engine::GameObject* templateObject, int initialCapacity, engine::GameObject* parent);

  engine::GameObject* Spawn(engine::Vector3 position, engine::Quaternion rotation);
  void Despawn(engine::GameObject* obj);
  void DestroyAll();
  void Preload(int count);
  bool CheckPoolExist() const { return static_cast<bool>(container_); }
  void ReturnPool();

  int nextId() const { return nextId_; }
  std::size_t idleCount() const { return inactive_.size(); }
  engine::GameObject* container() const { return container_.Get(); }

 private:
  int nextId_ = 0;
  std::vector<engine::Ref<engine::GameObject>> inactive_;  // top is the back
  engine::Ref<engine::GameObject> container_;
  engine::Ref<engine::GameObject> template_;
};
