/*
 * Runs named states: Start collects them and enters the default, then Update lets the current
 * state pick the next by name.
 */
#include "game/core/BaseStateMachine.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void BaseStateMachine::Start() {
  for (IState* state : GetComponentsInChildren<IState>(false)) {
    std::string key = state->StateName();
    if (m_States.count(key)) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    m_States[key] = state;
  }
  if (m_States.empty()) {
    engine::Log::Warning("No states found");
    return;
  }
  // The default is already current when ChangeState runs, so it receives OnExit and then OnEnter.
  SetCurrentState(m_DefaultState);
  hasCurrent_ = true;
  ChangeState(m_DefaultState);
}

void BaseStateMachine::ChangeState(const std::string& newState) {
  if (IState* old = GetState(m_CurrentState)) old->OnExit();
  SetCurrentState(newState);
  hasCurrent_ = true;
  if (IState* next = GetState(newState)) next->OnEnter();
}

IState* BaseStateMachine::GetState(const std::string& stateName) {
  auto it = m_States.find(stateName);
  return it == m_States.end() ? nullptr : it->second;
}

void BaseStateMachine::Update() {
  if (!hasCurrent_) return;
  IState* current = GetState(m_CurrentState);
  if (!current) return;
  std::string next = current->OnUpdate(engine::Time::deltaTime());
  // Returning its own name keeps a state active. An unknown name still becomes current, and Update
  // then idles until ChangeState is called with a known one.
  if (next != m_CurrentState) ChangeState(next);
}
