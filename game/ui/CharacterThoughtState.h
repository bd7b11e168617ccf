// CharacterThoughtState: the character gets hungry and shows the thought bubble with a
// suggestion that changes now and then. A thought may start once FrequencyThought seconds have
// passed since enabling or since the last thought, from level 3 and while the decor shop is closed.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/CharacterBaseState.h"
#include "game/ui/ThoughtBubbleCtrl.h"
#include "game/ui/ThoughtStateInfo.h"

class CharacterThoughtState : public CharacterBaseState {
  QUIMBEL_COMPONENT(CharacterThoughtState, CharacterBaseState)
 public:
  engine::Ref<ThoughtBubbleCtrl> _thoughtBubbleCtrl;
  ThoughtStateInfo _info;
  bool _canThought = false;
  int _loopChangeThoughtId = 0;
  int _frequencyId = 0;
  int _timeThoughtId = 0;
  bool _isPlay = false;

  void Fields(engine::FieldVisitor& v) override;

  void OnEnter() override;
  void OnExit() override;
  std::string OnUpdate(float deltaTime) override;
  bool IsSuitable() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartPause();      // _canThought turns true after FrequencyThought seconds
  void ScheduleChange();  // the next suggestion change
  static void Cancel(int& id);
};
