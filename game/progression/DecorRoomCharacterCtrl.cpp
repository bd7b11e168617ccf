/*
 * Drives the decor room character's animation, facing, fading and following. _curState holds the
 * name of the current state and acts as a gate: Surprise and a press are accepted only in _idle,
 * and both return to Idle when their animation ends. Hide and Appear share one tween, fade_, so a
 * new fade replaces the running one.
 */
#include "game/progression/DecorRoomCharacterCtrl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/SoundType.h"
#include "game/progression/SmoothFollow.h"
#include "game/ui/GameManager.h"

namespace DecorRoomMode {

namespace {
// Sound is optional: if the game, its sound set, the audio manager or the clip is missing, nothing
// plays and the caller goes on to its animation.
void PlayEmotion(EmotionType emotion) {
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (!game || !game->CharSound() || !audio) return;
  if (engine::AudioClip* clip = game->CharSound()->GetEmotionSound(emotion)) audio->PlaySoundEffect(clip);
}
}  // namespace

void DecorRoomCharacterCtrl::Fields(engine::FieldVisitor& v) {
  CharacterCtrl::Fields(v);
  v.Field("_smoothFollow", _smoothFollow);
  v.Field("_walk", _walk);
  v.Field("_idle", _idle);
  v.Field("_surprise", _surprise);
  v.Field("_interactAnims", _interactAnims);
  v.Field("_appearTime", _appearTime);
  v.Field("_btn", _btn);
}

void DecorRoomCharacterCtrl::Awake() {
  originalScale_ = transform().localScale().x;
  if (!_smoothFollow) _smoothFollow = GetComponent<::SmoothFollow>();
  if (!_btn) _btn = GetComponent<engine::Button>();
  engine::BindClick(_btn, this, &DecorRoomCharacterCtrl::OnPressCharBtn);
}

// Found on first use and kept; while none is found, each call searches again.
CanvasSkeletonFade* DecorRoomCharacterCtrl::Fade() {
  if (!_canvasSkeleton) _canvasSkeleton = GetComponent<CanvasSkeletonFade>();
  return _canvasSkeleton.Get();
}

void DecorRoomCharacterCtrl::PlayLoop(const std::string& name) {
  // Set before the attempt, so the state changes even if the animation throws. A failed Idle
  // therefore still lets presses and surprises through.
  _curState = name;
  try {
    PlayAnimByName(name, true);
  } catch (const std::exception& e) {
    engine::Log::Error("DecorRoomCharacterCtrl on '{}': {}", path(), e.what());
  }
}

void DecorRoomCharacterCtrl::Walk() { PlayLoop(_walk); }
void DecorRoomCharacterCtrl::Idle() { PlayLoop(_idle); }

void DecorRoomCharacterCtrl::Surprise() {
  if (_curState != _idle) return;
  // Leaving _idle before the animation starts makes further surprises and presses return early
  // until the callback goes back to Idle.
  _curState = _surprise;
  PlayEmotion(EmotionType::Sourface);
  engine::Ref<DecorRoomCharacterCtrl> self(this);
  PlayAnimByName(_surprise, false, [self] {
    if (self) self->Idle();
  });
}

void DecorRoomCharacterCtrl::OnPressCharBtn() {
  if (_curState != _idle || _interactAnims.empty()) return;
  // The pick is used as an index, so the upper bound has to be exclusive: three names give 0, 1 or
  // 2. The check above keeps the list from being empty here.
  const int pick = engine::Random::Range(0, static_cast<int>(_interactAnims.size()));
  PlayEmotion(EmotionType::Happyface);
  engine::Ref<DecorRoomCharacterCtrl> self(this);
  PlayAnimByName(_interactAnims[static_cast<std::size_t>(pick)], false, [self] {
    if (self) self->Idle();
  });
}

void DecorRoomCharacterCtrl::FadeTo(float alpha, bool deactivateAtEnd) {
  // Stops the running fade first, or two tweens would write the alpha at once when Appear follows
  // Hide.
  fade_.Kill();
  CanvasSkeletonFade* fade = Fade();
  // With nothing to fade, Hide takes effect immediately and Appear has only to activate the
  // object.
  if (!fade) {
    if (deactivateAtEnd) gameObject().SetActive(false);
    return;
  }
  engine::Ref<CanvasSkeletonFade> target(fade);
  engine::Ref<DecorRoomCharacterCtrl> self(this);
  // Starts from the present alpha to avoid a jump: a Hide interrupted at 0.4 is followed by a fade
  // from 0.4 to 1, which still takes the full _appearTime.
  fade_ = engine::Tweens::Value(fade->GetAlpha(), alpha, _appearTime, [target](float a) {
    if (target) target->SetAlpha(a);
  });
  if (deactivateAtEnd)
    fade_.OnComplete([self] {
      if (self) self->gameObject().SetActive(false);
    });
}

void DecorRoomCharacterCtrl::Hide() { FadeTo(0.0f, true); }

void DecorRoomCharacterCtrl::Appear() {
  // Hide leaves the object inactive, so it must be switched on before the fade in.
  gameObject().SetActive(true);
  FadeTo(1.0f, false);
}

// Facing is the sign of the x scale, positive for left and negative for right. Taking fabs first
// keeps the size and makes repeated calls harmless: 0.8 stays 0.8 here and becomes -0.8 in
// LookAtRight.
void DecorRoomCharacterCtrl::LookAtLeft() {
  engine::Vector3 s = transform().localScale();
  s.x = std::fabs(s.x);
  transform().SetLocalScale(s);
}

void DecorRoomCharacterCtrl::LookAtRight() {
  engine::Vector3 s = transform().localScale();
  s.x = -std::fabs(s.x);
  transform().SetLocalScale(s);
}

// Disables the follow component itself, and UnlockFollow enables it again. The calls are not
// counted, so one unlock ends any number of locks.
void DecorRoomCharacterCtrl::LockFollow() {
  if (_smoothFollow) _smoothFollow->SetEnabled(false);
}

void DecorRoomCharacterCtrl::UnlockFollow() {
  if (_smoothFollow) _smoothFollow->SetEnabled(true);
}

// Asks the follower whether it is moving and does not look at the lock; without a follower the
// answer is false.
bool DecorRoomCharacterCtrl::IsFollowing() const { return _smoothFollow && _smoothFollow->IsMoving(); }

}  // namespace DecorRoomMode
