/*
 * Starts a coroutine on frames with a touch or a mouse press, which waits for the end of the frame
 * before it shows the effect and plays the sound. The wait lets other scripts set SkipThisTime
 * during the same frame, whatever their update order.
 */
#include "game/ui/TouchScreenCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "game/core/AudioManager.h"

void TouchScreenCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_audio", _audio);
  v.Field("_effectPrefab", _effectPrefab);
  v.Field("isMobilePlatform", isMobilePlatform);
  v.Field("SkipThisTime", SkipThisTime);
}

void TouchScreenCtrl::Start() {
  // This replaces the value loaded through Fields. The mouse branch can still run on frames
  // without a touch.
  isMobilePlatform = true;
  engine::Input::SetSimulateMouseWithTouches(false);
  engine::Input::SetMultiTouchEnabled(false);
}

void TouchScreenCtrl::Update() {
  // A held finger starts a coroutine every frame; the Began check after the wait lets through only
  // the frame in which the touch went down.
  if (isMobilePlatform && engine::Input::touchCount() > 0) {
    StartCoroutine(AtEndOfFrame(this, true));
  } else if (engine::Input::GetMouseButtonDown(0)) {
    StartCoroutine(AtEndOfFrame(this, false));
  }
}

engine::Routine TouchScreenCtrl::AtEndOfFrame(TouchScreenCtrl* self, bool touch) {
  co_await engine::WaitForEndOfFrame{};
  // The flag is tested before the touch phase and cleared by the first coroutine that sees it.
  if (self->SkipThisTime) {
    self->SkipThisTime = false;
    co_return;
  }
  if (touch) {
    if (engine::Input::touchCount() == 0) co_return;
    engine::Touch first = engine::Input::GetTouch(0);
    if (first.phase != engine::TouchPhase::Began) co_return;
    engine::Vector3 screen{first.position.x, first.position.y, 0};
    self->ShowEffect(ScreenToWorld(screen), screen);
  } else {
    engine::Vector3 screen = engine::Input::mousePosition();
    self->ShowEffect(ScreenToWorld(screen), screen);
  }
}

engine::Vector3 TouchScreenCtrl::ScreenToWorld(engine::Vector3 screen) {
  engine::Vector3 world = screen;
  if (engine::Camera* camera = engine::Camera::main()) world = camera->ScreenToWorldPoint(screen);
  // Effects are placed on the z = 0 plane whatever the camera's depth. Without a main camera the
  // screen coordinates themselves serve as the position.
  world.z = 0;
  return world;
}

void TouchScreenCtrl::ShowEffect(engine::Vector3 position, engine::Vector3 touchPosition) {
  if (_effectPrefab) {
    if (engine::GameObject* effect = engine::Instantiate(_effectPrefab)) effect->transform().SetPosition(position);
  }
  if (_audio) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_audio);
  }
}
