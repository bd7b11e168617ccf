// BaseStateMachine: registers the IState components of its object and active children at start,
// enters the default state, and each frame follows the name the current state returns.
#pragma once

#include <map>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/IState.h"
#include "game/core/IStateMachine.h"

class BaseStateMachine : public engine::Script, public IStateMachine {
  QUIMBEL_COMPONENT(BaseStateMachine, engine::Script)

 public:
  void Fields(engine::FieldVisitor& v) override { v.Field("_DefaultState", m_DefaultState); }
  std::string m_DefaultState;  // editor field "_DefaultState"

  std::string CurrentState() const override { return m_CurrentState; }
  void ChangeState(const std::string& newState) override;
  IState* GetState(const std::string& stateName) override;
  bool started() const { return hasCurrent_; }

 protected:
  void Start() override;
  void Update() override;
  virtual void SetCurrentState(const std::string& name) { m_CurrentState = name; }

  std::string m_CurrentState;
  std::map<std::string, IState*> m_States;

 private:
  bool hasCurrent_ = false;
};
