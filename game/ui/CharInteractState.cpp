/*
 * Plays the surprise once per pending tap and holds the state until the animation's callback
 * clears _isPlay.
 */
#include "game/ui/CharInteractState.h"

#include "game/core/AudioManager.h"

bool CharInteractState::IsSuitable() { return _canEnter && !IsDecorOpen(); }

void CharInteractState::OnEnter() {
  _isPlay = true;
  AudioManager::Instance()->Vibration(VEK::ImpactFeedbackStyle::Rigid);
  engine::Ref<CharInteractState> self(this);
  PlayAnim("surprise", false, [self] {
    if (self) self->_isPlay = false;
  });
}

std::string CharInteractState::OnUpdate(float) {
  // An opened decor ends the state at once, even in mid-animation.
  if (IsDecorOpen() || !_isPlay) return GetSuitableState(NextStates());
  return StateName();
}
