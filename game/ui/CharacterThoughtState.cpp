/*
 * Runs a thought from two flags and three delayed calls. _canThought, raised by the pause timer,
 * opens the way in through IsSuitable; _isPlay holds the state until the duration timer clears it,
 * while a third timer keeps changing the suggestion. OnExit and OnDisable cancel the timers, and
 * OnExit also starts the next pause.
 */
#include "game/ui/CharacterThoughtState.h"

#include "engine/tween/Tweens.h"
#include "game/core/DictionaryParser.h"
#include "game/core/LevelUtils.h"

void CharacterThoughtState::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_thoughtBubbleCtrl", _thoughtBubbleCtrl);
}

void CharacterThoughtState::Awake() {
  Super::Awake();
  if (m_StateSo) _info = DictionaryParser::Parse<ThoughtStateInfo>(m_StateSo->Parameters);
}

// Resetting the caller's id to 0 makes a repeated cancel do nothing.
void CharacterThoughtState::Cancel(int& id) {
  if (id != 0) engine::Tweens::Kill(id);
  id = 0;
}

void CharacterThoughtState::StartPause() {
  engine::Ref<CharacterThoughtState> self(this);
  _frequencyId = engine::Tweens::DelayedCall(_info.FrequencyThought, [self] {
                   if (self) self->_canThought = true;
                 }).id();
}

// Each call books only one change, and the callback books the next. The stored id is therefore
// that of the pending call, the one Cancel has to stop.
void CharacterThoughtState::ScheduleChange() {
  engine::Ref<CharacterThoughtState> self(this);
  _loopChangeThoughtId = engine::Tweens::DelayedCall(_info.FrequencyChangeThought, [self] {
                           if (!self) return;
                           if (self->_thoughtBubbleCtrl) self->_thoughtBubbleCtrl->ChangeThought();
                           self->ScheduleChange();
                         }).id();
}

void CharacterThoughtState::OnEnable() {
  _canThought = false;
  StartPause();
}

void CharacterThoughtState::OnDisable() {
  _canThought = false;
  _isPlay = false;
  Cancel(_frequencyId);
  Cancel(_timeThoughtId);
  Cancel(_loopChangeThoughtId);
}

bool CharacterThoughtState::IsSuitable() { return _canThought && !IsDecorOpen() && LevelUtils::GetUserLevel() > 2; }

void CharacterThoughtState::OnEnter() {
  PlayAnim("hungry", true);
  if (_thoughtBubbleCtrl) _thoughtBubbleCtrl->ShowThought();
  _isPlay = true;
  engine::Ref<CharacterThoughtState> self(this);
  _timeThoughtId = engine::Tweens::DelayedCall(_info.TimeThought, [self] {
                     if (self) self->_isPlay = false;
                   }).id();
  ScheduleChange();
}

std::string CharacterThoughtState::OnUpdate(float) {
  if (!IsDecorOpen()) {
    // Getting the own name back means that no crossing state is suitable.
    std::string cross = GetSuitableState(CrossStates());
    if (cross != StateName()) return cross;
    if (_isPlay) return StateName();
  }
  // Reached when the time is up or the decor shop is open, which ends a thought early.
  return GetSuitableState(NextStates());
}

void CharacterThoughtState::OnExit() {
  _canThought = false;
  _isPlay = false;
  // The old pause must go before StartPause overwrites its id, or it could no longer be cancelled.
  Cancel(_frequencyId);
  StartPause();
  Cancel(_loopChangeThoughtId);
  Cancel(_timeThoughtId);
  if (_thoughtBubbleCtrl) _thoughtBubbleCtrl->HideThought();
}
