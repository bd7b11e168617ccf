// IUnlockable: something with a lock state.
#pragma once

#include "engine/core/EnumNames.h"

// Gives lockable items a two-value state, read and set through one interface; a zero LockState
// means locked.
enum class LockState { Lock = 0, Unlock = 1 };
QUIMBEL_ENUM_NAMES(LockState, {LockState::Lock, "Lock"}, {LockState::Unlock, "Unlock"})

class IUnlockable {
 public:
  virtual ~IUnlockable() = default;
  virtual LockState GetState() const = 0;
  virtual void SetState(LockState state) = 0;
};
