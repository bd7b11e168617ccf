#include "game/progression/UnlockCtrl.h"

#include "engine/core/GameObject.h"

void UnlockCtrl::Fields(engine::FieldVisitor& v) { v.Field("_TypeCheck", _TypeCheck); }

void UnlockCtrl::CollectConditions() {
  if (collected_) return;
  collected_ = true;
  for (ICondition* condition : gameObject().GetComponents<ICondition>())
    if (auto* component = dynamic_cast<engine::Component*>(condition))
      _Conditions.emplace_back(engine::Ref<engine::Component>(component), condition);
}

std::vector<ICondition*> UnlockCtrl::Conditions() {
  CollectConditions();
  std::vector<ICondition*> live;
  for (const auto& [component, condition] : _Conditions)
    if (component) live.push_back(condition);
  return live;
}

bool UnlockCtrl::CheckConditions() {
  for (ICondition* condition : Conditions())
    if (!condition->IsSuitable()) return false;
  return true;
}

void UnlockCtrl::SetUnlock(bool unlock) {
  if (unlock) Unlock();
  else Lock();
}

void UnlockCtrl::CheckAt(TypeCheck moment) {
  if (_TypeCheck == moment) SetUnlock(CheckConditions());
}

void UnlockCtrl::Awake() {
  CollectConditions();
  CheckAt(TypeCheck::Creation);
}

void UnlockCtrl::Start() { CheckAt(TypeCheck::Start); }

void UnlockCtrl::OnEnable() { CheckAt(TypeCheck::Enabling); }
