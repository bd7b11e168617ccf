/*
 * Hands out clones of one template and takes them back for reuse. Spawn tries the idle stack first
 * and instantiates only when that yields no live clone; Despawn deactivates a clone and pushes it
 * back. Preload and ReturnPool both work by passing the container's children to Despawn.
 * DestroyAll drops the template as well as the clones, so a later Spawn on the emptied pool
 * returns null.
 */
#include "game/core/Pool.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/core/PoolIdentify.h"

Pool::Pool(engine::GameObject* templateObject, int initialCapacity, engine::GameObject* parent)
    : template_(templateObject) {
  engine::GameObject* c = engine::GameObject::Create(templateObject->name() + "_pool", parent);
  container_ = c;
  // Only reserves space; no clone is made here. A negative capacity is clamped because -1 cast to
  // size_t would ask for an enormous block.
  inactive_.reserve(static_cast<size_t>(std::max(0, initialCapacity)));
}

engine::GameObject* Pool::Spawn(engine::Vector3 position, engine::Quaternion rotation) {
  engine::GameObject* clone = nullptr;
  while (!inactive_.empty() && !clone) {
    clone = inactive_.back().Get();  // a clone destroyed while idle is skipped
    inactive_.pop_back();
  }
  if (!clone) {
    engine::GameObject* tmpl = template_.Get();
    if (!tmpl) return nullptr;
    clone = engine::Instantiate(tmpl, container_.Get());
    std::string number = nextId_ < 10 ? "_0" : "_";
    number += std::to_string(nextId_);
    clone->SetName(tmpl->name() + number);
    ++nextId_;
    auto* id = clone->GetComponent<PoolIdentify>();
    if (id) {
      engine::Log::Info("PoolIdentify exist in object: " + clone->name());
    } else {
      id = clone->AddComponent<PoolIdentify>();
    }
    // Set on both paths, so a component that came with the template also points to this pool.
    id->pool = this;
    clone->transform().SetParent(container_ ? &container_->transform() : nullptr, false);
  }
  clone->transform().SetPosition(position);
  clone->transform().SetRotation(rotation);
  clone->SetActive(true);
  return clone;
}

void Pool::Despawn(engine::GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  inactive_.push_back(engine::Ref<engine::GameObject>(obj));
  obj->transform().SetParent(container_ ? &container_->transform() : nullptr, false);
}

void Pool::Preload(int count) {
  for (int i = 0; i < count; ++i) Spawn({}, engine::Quaternion::identity());
  if (!container_) return;
  for (engine::GameObject* child : container_->Children()) Despawn(child);
}

void Pool::ReturnPool() {
  if (!container_) return;
  // The active check keeps clones that are already idle from being pushed a second time.
  for (engine::GameObject* child : container_->Children())
    if (child->activeSelf()) Despawn(child);
}

void Pool::DestroyAll() {
  template_.Reset();
  inactive_.clear();
  if (engine::GameObject* c = container_.Get()) {
    for (engine::GameObject* child : c->Children()) engine::Destroy(child);
    engine::Destroy(c);
  }
}
