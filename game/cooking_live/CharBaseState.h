// CharBaseState: one named state of the eating character's StateMachine, with the states it may
// move to in order of preference. Execute returns the state to be in after this frame (its own
// name to stay).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/CharacterCtrl.h"

class StateMachine;

class CharBaseState : public engine::Script {
  QUIMBEL_COMPONENT(CharBaseState, engine::Script)
 public:
  std::string _stateName;
  std::vector<std::string> _nextStates;

  void Fields(engine::FieldVisitor& v) override;

  const std::string& StateName() const { return _stateName; }
  const std::vector<std::string>& NextStates() const { return _nextStates; }

  virtual void EnterState() {}
  virtual std::string Execute(float dt) {
    (void)dt;
    return _stateName;
  }
  virtual void ExitState() {}
  virtual bool IsSuitable() { return false; }

 protected:
  void Awake() override;
  // The first of the named states that is registered and suitable now; empty when none is.
  std::string FirstSuitable(std::initializer_list<const char*> names) const;
  bool Suitable(const char* name) const;
  // Plays an animation of the character's active model. A name the model lacks (or no model)
  // logs a warning and calls back at once, so that no state waits for it.
  void Play(const std::string& animName, bool loop, std::function<void()> onComplete = nullptr);
  bool HasAnimation(const std::string& animName) const;
  std::vector<std::string> AnimationNames() const;

  engine::Ref<CharacterCtrl> _character;
  engine::Ref<StateMachine> _stateMachine;
};
