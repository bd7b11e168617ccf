// UnlockCtrl: something that unlocks when every condition on its object is met. The conditions
// are the object's `ICondition` components, collected at creation; `_TypeCheck` names the one
// moment they are evaluated (never, at creation, at start, or at each enabling), and the result
// goes to `SetUnlock`, which calls the subclass's `Unlock` or `Lock`.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/ICondition.h"

class UnlockCtrl : public engine::Script {
  QUIMBEL_COMPONENT(UnlockCtrl, engine::Script)
 public:
  enum class TypeCheck : int { Never = 0, Creation = 1, Start = 2, Enabling = 3 };

  TypeCheck _TypeCheck = TypeCheck::Never;

  void Fields(engine::FieldVisitor& v) override;

  // Every live condition is met (true without conditions).
  virtual bool CheckConditions();
  virtual void SetUnlock(bool unlock);
  // The conditions, collected on first need; destroyed ones are left out.
  std::vector<ICondition*> Conditions();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  virtual void Unlock() = 0;
  virtual void Lock() = 0;

 private:
  void CollectConditions();
  void CheckAt(TypeCheck moment);

  bool collected_ = false;
  // Each condition with its component, so a destroyed one is never called.
  std::vector<std::pair<engine::Ref<engine::Component>, ICondition*>> _Conditions;
};
