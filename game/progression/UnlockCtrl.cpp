/*
 * Collects the object's conditions once, requires all of them, and passes the result to SetUnlock
 * at the lifecycle moment that equals _TypeCheck. Awake, Start and OnEnable each offer their
 * moment to CheckAt, so the lock state is set only from the matching one.
 */
#include "game/progression/UnlockCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UnlockCtrl::Fields(engine::FieldVisitor& v) { v.Field("_TypeCheck", _TypeCheck); }

void UnlockCtrl::CollectConditions() {
  if (collected_) return;
  // Collection happens once; a condition component added to the object afterwards is not picked
  // up.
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
  // No caller passes Never, so with that value neither Unlock nor Lock is called from here.
  if (_TypeCheck == moment) SetUnlock(CheckConditions());
}

void UnlockCtrl::Awake() {
  const int check = static_cast<int>(_TypeCheck);
  // The value is a plain field and may hold a number outside the enum.
  if (check < static_cast<int>(TypeCheck::Never) || check > static_cast<int>(TypeCheck::Enabling)) {
    engine::Log::Error("UnlockCtrl on '{}': unknown _TypeCheck {}; its conditions are never checked", path(), check);
    _TypeCheck = TypeCheck::Never;
  }
  CollectConditions();
  CheckAt(TypeCheck::Creation);
}

void UnlockCtrl::Start() { CheckAt(TypeCheck::Start); }

void UnlockCtrl::OnEnable() { CheckAt(TypeCheck::Enabling); }
