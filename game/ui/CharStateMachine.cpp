#include "game/ui/CharStateMachine.h"

void CharStateMachine::OnEnable() {
  // Before the first start the machine holds no states: nothing to exit or enter.
  if (m_States.empty()) return;
  SetCurrentState(m_DefaultState);
  ChangeState(m_DefaultState);
}
