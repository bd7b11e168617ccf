/*
 * Drives a fan that follows the finger and spins while held. Update passes the phase of touch 0 to
 * Hold, MoveToFinger or Release and turns the wing by _curSpeed; Hold and Release do not set that
 * speed directly but start a tween towards it. The held time adds up over several touches and
 * restarts when the component is enabled.
 */
#include "game/cooking_live/FanCtrl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/core/AudioManager.h"

void FanCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_fanWing", _fanWing);
  v.Field("_fanSpeed", _fanSpeed);
  v.Field("_accelerationTime", _accelerationTime);
  v.Field("_freezeEffect", _freezeEffect);
  v.Field("_playSound", _playSound);
  v.Field("_tutorialObject", _tutorialObject);
}

void FanCtrl::Awake() { _curSpeed = 0; }

void FanCtrl::OnEnable() {
  timeFanMoved_ = 0;
  _calTimeMove = false;
  if (_freezeEffect) _freezeEffect->Stop();
}

void FanCtrl::OnDisable() {
  // The tween is killed first, or it could write _curSpeed again after the reset; the loop sound
  // is stopped here because Release may not have run.
  spin_.Kill();
  _curSpeed = 0;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundLoop();
}

void FanCtrl::Update() {
  if (engine::Input::touchCount() > 0) {
    if (BlockControl) return;
    switch (engine::Input::GetTouch(0).phase) {
      case engine::TouchPhase::Began: Hold(); break;
      case engine::TouchPhase::Moved: MoveToFinger(); break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:  // a cancelled touch lets go as a lifted finger does
        Release();
        break;
      default: break;
    }
  }
  const float dt = engine::Time::deltaTime();
  if (_fanWing) {
    engine::Transform& wing = _fanWing->transform();
    engine::Vector3 euler = wing.localEulerAngles();
    // Scaled by the frame time: 720 degrees per second at 60 frames per second turns the wing 12
    // degrees a frame.
    euler.z += _curSpeed * dt;
    wing.SetLocalEulerAngles(euler);
  }
  if (_calTimeMove) timeFanMoved_ += dt;
}

void FanCtrl::Hold() {
  if (_tutorialObject) _tutorialObject->SetActive(false);
  AudioManager* audio = AudioManager::Instance();
  if (audio) {
    audio->PlayVibrate();
    audio->PlaySoundLoop(_playSound);
  }
  if (_freezeEffect) _freezeEffect->Play();
  _calTimeMove = true;
  SpinTo(_fanSpeed);
  // Taken before the first move, so the fan does not jump to the finger: a fan at x 300 touched at
  // 250 gives 50, and a finger at 260 then puts it at 310.
  _offset = transform().position() - GetTouchPosition();
  MoveToFinger();
}

void FanCtrl::Release() {
  if (_freezeEffect) _freezeEffect->Stop();
  if (_tutorialObject) _tutorialObject->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundLoop();
  _calTimeMove = false;
  SpinTo(0);
}

void FanCtrl::SpinTo(float speed) {
  // Only one tween may write _curSpeed. The new one starts from the current speed, so a release
  // halfway through the spin-up slows down from there.
  spin_.Kill();
  engine::Ref<FanCtrl> self(this);
  spin_ = engine::Tweens::To([self] { return self ? self->_curSpeed : 0.0f; },
                             [self](float value) {
                               if (self) self->_curSpeed = value;
                             },
                             speed, _accelerationTime)
              .SetTarget(this);
}

void FanCtrl::MoveToFinger() { transform().SetPosition(GetPosition(GetTouchPosition() + _offset)); }

engine::Vector3 FanCtrl::GetTouchPosition() {
  engine::Vector2 p = engine::Input::GetTouch(0).position;
  return {p.x, p.y, 0};
}

engine::Vector3 FanCtrl::GetPosition(engine::Vector3 wanted) const {
  const engine::Rect safe = engine::Screen::safeArea();
  return {std::clamp(wanted.x, 0.0f, safe.width), std::clamp(wanted.y, 0.0f, safe.height), 0.0f};
}
