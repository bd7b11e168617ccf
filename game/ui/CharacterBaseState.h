// CharacterBaseState: base of the home character's states. Each state is a component on the
// character's object, named by its state asset, with the names of the states it may hand over
// to when done (next) and of those that may cut it short (cross).
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/core/IState.h"
#include "game/core/StateSO.h"

class CharStateMachine;

class CharacterBaseState : public engine::Script, public IState {
  QUIMBEL_COMPONENT(CharacterBaseState, engine::Script)
 public:
  StateSO* m_StateSo = nullptr;  // editor field "_StateSo"

  void Fields(engine::FieldVisitor& v) override { v.Field("_StateSo", m_StateSo); }

  std::string StateName() const override { return m_StateSo ? m_StateSo->StateName : std::string(); }
  std::vector<std::string> CrossStates() const override { return crossStates_; }
  std::vector<std::string> NextStates() const override { return nextStates_; }

  // The first name whose state the machine holds and finds suitable; else the own name (stay).
  std::string GetSuitableState(const std::vector<std::string>& names);

 protected:
  void Awake() override;
  void PlayAnim(const std::string& name, bool loop, std::function<void()> onComplete = nullptr);
  static bool IsDecorOpen();  // the decor shop screen is active in the hierarchy

  engine::Ref<CharacterCtrl> m_CharacterCtrl;
  engine::Ref<CharStateMachine> m_CharStateMachine;

 private:
  static std::vector<std::string> NamesOf(const std::vector<std::string>& statePaths);

  std::vector<std::string> nextStates_;
  std::vector<std::string> crossStates_;
};
