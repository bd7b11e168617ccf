// SelfieState ("selfie"): while the phone is pressed the character poses, one selfie animation
// after another, never the same one twice in a row.
#pragma once

#include "game/cooking_live/CharBaseState.h"
#include "game/cooking_live/PhoneLiveEvent.h"

class SelfieState : public CharBaseState {
  QUIMBEL_COMPONENT(SelfieState, CharBaseState)
 public:
  engine::Ref<PhoneLiveEvent> _phoneEvent;
  std::vector<std::string> _animList;

  SelfieState();
  void Fields(engine::FieldVisitor& v) override;
  void EnterState() override;
  std::string Execute(float dt) override;
  bool IsSuitable() override { return _isClick; }
  int LastIndex() const { return _lastIndex; }

 protected:
  void Awake() override;

 private:
  int NextIndex();
  bool _onDone = true;
  int _lastIndex = -1;
  bool _isClick = false;
};
