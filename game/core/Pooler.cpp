/*
 * Fills a list with inactive clones of one prefab at Awake and adds to it on demand. The header's
 * GetObject scans that list and calls CreateNewObject only when it finds no inactive clone. Clones
 * stay in the list while in use, so the active flag alone marks one as free.
 */
#include "game/core/Pooler.h"

#include "engine/core/Instantiate.h"

namespace Vek::Packages::DesignPattern {

void Pooler::Fields(engine::FieldVisitor& v) {
  v.Field("_SpawnType", m_SpawnType);
  v.Field("_GroupHolder", m_GroupHolder);
  v.Field("_AllowMultiPool", m_AllowMultiPool);
  v.Field("_InitialCapacity", m_InitialCapacity);
  v.Field("_Capacity", m_Capacity);
  v.Field("_Prefab", m_Prefab);
}

void Pooler::Awake() {
  engine::Transform* holder = GetSpawnHolder();
  engine::GameObject* prefab = m_Prefab.Get();
  if (!prefab) return;
  for (int i = 0; i < m_InitialCapacity; ++i) {
    engine::GameObject* clone = engine::Instantiate(prefab, holder ? &holder->gameObject() : nullptr);
    clone->SetActive(false);
    m_PooledObjects.emplace_back(clone);
  }
}

engine::Transform* Pooler::GetSpawnHolder() {
  switch (m_SpawnType) {
    case SpawnType::InObject: return &transform();
    case SpawnType::InGroup:
      // Made on first need and then kept, so later clones share the same group; a holder that is
      // already set is used as it is.
      if (!m_GroupHolder) {
        std::string name = m_Prefab ? m_Prefab->name() : std::string("Pool");
        m_GroupHolder = &engine::GameObject::Create(name)->transform();
      }
      return m_GroupHolder.Get();
    default: return nullptr;
  }
}

engine::GameObject* Pooler::CreateNewObject() {
  engine::GameObject* prefab = m_Prefab.Get();
  if (!prefab) return nullptr;
  engine::Transform* holder = GetSpawnHolder();
  engine::GameObject* clone = engine::Instantiate(prefab, holder ? &holder->gameObject() : nullptr);
  // Listed at once, so GetObject can find this clone again after it has been deactivated.
  m_PooledObjects.emplace_back(clone);
  return clone;
}

}  // namespace Vek::Packages::DesignPattern
