// BlindboxState: one state of the blind-box machine. Entering plays the animation of the
// state's name on the machine, looping; when not busy a state moves to the first of its next
// states that is suitable.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "game/core/IState.h"

class BlindboxStateMachine;

class BlindboxState : public engine::Script, public IState {
  QUIMBEL_COMPONENT(BlindboxState, engine::Script)
 public:
  std::string _StateName;
  std::vector<std::string> _NextStates;  // in priority order
  std::vector<std::string> _CrossStates;

  void Fields(engine::FieldVisitor& v) override;

  std::string StateName() const override { return _StateName; }
  std::vector<std::string> CrossStates() const override { return _CrossStates; }
  std::vector<std::string> NextStates() const override { return _NextStates; }
  void OnEnter() override;
  void OnExit() override {}
  std::string OnUpdate(float deltaTime) override = 0;
  bool IsSuitable() override = 0;

 protected:
  void Awake() override;
  // The first suitable next state, else this one.
  std::string NextOrStay();
  // Plays the animation once; onEnd when it completes (at once when it is missing).
  void PlayOnce(const std::string& animation, std::function<void()> onEnd);

  engine::Ref<engine::SkeletonGraphic> _Model;
  engine::Ref<BlindboxStateMachine> _StateMachine;
};

class BlindboxIdleState : public BlindboxState {
  QUIMBEL_COMPONENT(BlindboxIdleState, BlindboxState)
 public:
  void OnEnter() override;
  std::string OnUpdate(float) override { return NextOrStay(); }
  bool IsSuitable() override { return true; }
};

class BlindboxActState : public BlindboxState {
  QUIMBEL_COMPONENT(BlindboxActState, BlindboxState)
 public:
  float _delayToAct = 6.0f;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnter() override;
  std::string OnUpdate(float) override { return _isAct ? StateName() : NextOrStay(); }
  bool IsSuitable() override { return _canEnterState; }

 private:
  bool _canEnterState = true;
  bool _isAct = false;
};

class BlindboxGachaState : public BlindboxState {
  QUIMBEL_COMPONENT(BlindboxGachaState, BlindboxState)
 public:
  static constexpr const char* Sound = "gacha_machine";

  void OnEnter() override;
  void OnExit() override;
  std::string OnUpdate(float) override { return _isAct ? StateName() : NextOrStay(); }
  bool IsSuitable() override { return !_isAct; }

 private:
  bool _isAct = false;
};

class BlindboxOpenState : public BlindboxState {
  QUIMBEL_COMPONENT(BlindboxOpenState, BlindboxState)
 public:
  float _timveMove = 0.5f;
  engine::Ease _ease = engine::Ease::OutQuad;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnter() override;
  void OnExit() override;
  std::string OnUpdate(float) override { return _isAct ? StateName() : NextOrStay(); }
  bool IsSuitable() override { return true; }

 private:
  bool _isAct = false;
};
