// Vek::Packages::DesignPattern::Pooler: a pool component for one template; it fills itself at
// creation and grows by one clone whenever every clone is in use.
#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

namespace Vek::Packages::DesignPattern {

enum class SpawnType { InWorld = 0, InGroup = 1, InObject = 2 };
QUIMBEL_ENUM_NAMES(SpawnType, {SpawnType::InWorld, "InWorld"}, {SpawnType::InGroup, "InGroup"},
                   {SpawnType::InObject, "InObject"})

class Pooler : public engine::Script {
  QUIMBEL_COMPONENT(Pooler, engine::Script)
 public:
  SpawnType m_SpawnType = SpawnType::InGroup;
  engine::Ref<engine::Transform> m_GroupHolder;
  bool m_AllowMultiPool = true;
  int m_InitialCapacity = 10;
  int m_Capacity = 50;
  engine::Ref<engine::GameObject> m_Prefab;
  std::vector<engine::Ref<engine::GameObject>> m_PooledObjects;

  void Fields(engine::FieldVisitor& v) override;

  template <class T>
  T* GetObject() {
    for (auto& ref : m_PooledObjects) {
      engine::GameObject* g = ref.Get();
      if (g && !g->activeSelf()) {
        g->SetActive(true);
        return g->GetComponent<T>();
      }
    }
    engine::GameObject* fresh = CreateNewObject();
    if (!fresh) return nullptr;
    fresh->SetActive(true);  // handed out in use, like a reused one (the template may be inactive)
    return fresh->GetComponent<T>();
  }
  virtual engine::GameObject* CreateNewObject();
  virtual void FillPool() {}

 protected:
  void Awake() override;
  virtual engine::Transform* GetSpawnHolder();
};

}  // namespace Vek::Packages::DesignPattern
