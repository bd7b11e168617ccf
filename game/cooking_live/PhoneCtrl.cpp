/*
 * Rings a phone icon with a short swing and swaps its vibration marks for a badge at the end.
 * PlayNotice sets the starting look, then leaves the rest to the tween's completion handler, which
 * calls the caller back and restores the icon. OnDisable kills the tweens, so that handler does
 * not run for a ring cut short.
 */
#include "game/cooking_live/PhoneCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/ui/TransformTweenAnim.h"

void PhoneCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_phoneIcon", _phoneIcon);
  v.Field("_notiIcon", _notiIcon);
  v.Field("_vibrantIcon", _vibrantIcon);
  v.Field("_timePerVibrant", _timePerVibrant);
  v.Field("_amplitude", _amplitude);
  v.Field("_delay", _delay);
}

void PhoneCtrl::PlayNotice(std::function<void()> callOnDone) {
  if (!_phoneIcon) {  // nothing to ring; the caller still goes on
    engine::Log::Warning("PhoneCtrl on '{}' has no phone icon", path());
    if (callOnDone) callOnDone();
    return;
  }
  engine::Transform& icon = _phoneIcon->transform();
  icon.SetLocalEulerAngles({0, 0, _amplitude});
  if (_vibrantIcon) _vibrantIcon->gameObject().SetActive(true);
  if (_notiIcon) _notiIcon->gameObject().SetActive(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayVibrate();
  engine::Ref<PhoneCtrl> self(this);
  // Six yoyo loops of 0.05 seconds take 0.3 seconds. Being an even number, they end back at
  // +_amplitude, which is why the handler sets the angle to 0 itself.
  engine::Tweens::LocalRotate(icon, {0, 0, -_amplitude}, _timePerVibrant)
      .SetLoops(kSwingLoops, engine::LoopType::Yoyo)
      .OnComplete([self, cb = std::move(callOnDone)] {
        if (cb) cb();
        // The callback may have destroyed this component, so it is tested before its icons are
        // touched.
        if (!self) return;
        if (self->_phoneIcon) self->_phoneIcon->transform().SetLocalEulerAngles({0, 0, 0});
        if (self->_vibrantIcon) self->_vibrantIcon->gameObject().SetActive(false);
        if (self->_notiIcon) self->_notiIcon->gameObject().SetActive(true);
      });
}

void PhoneCtrl::HidePhone() {
  if (auto* anim = GetComponent<TransformTweenAnim>()) anim->Revert();
}

void PhoneCtrl::OnDisable() {
  engine::Tweens::Kill(&gameObject());
  // The swing runs on the icon's object, so killing the tweens of the component's own object would
  // not be enough.
  if (_phoneIcon) engine::Tweens::Kill(&_phoneIcon->gameObject());
}
