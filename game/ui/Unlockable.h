// Unlockable: a component that stores a lock state.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IUnlockable.h"

// Keeps one LockState behind the IUnlockable interface, locked until told otherwise. SetState only
// stores the value and notifies nobody, so callers must refresh any visuals themselves.
class Unlockable : public engine::Script, public IUnlockable {
  QUIMBEL_COMPONENT(Unlockable, engine::Script)
 public:
  LockState State = LockState::Lock;

  void Fields(engine::FieldVisitor& v) override { v.Field("State", State); }
  LockState GetState() const override { return State; }
  void SetState(LockState state) override { State = state; }
};
