/*
 * Moves one pooled coin through a cycle that ends where it began: Spawn activates it at its
 * origin, MoveToTarget flies it in world space, and the completion puts it back and hides it for
 * the next flight. The origin is read once in Awake, so later moves do not shift it.
 */
#include "game/ui/CoinAnim.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ImpactFeedbackStyle.h"

void CoinAnim::Fields(engine::FieldVisitor& v) {
  v.Field("_timeScale", _timeScale);
  v.Field("_toScale", _toScale);
  v.Field("_easeScale", _easeScale);
  v.Field("_timeMove", _timeMove);
  v.Field("_easeMove", _easeMove);
}

void CoinAnim::Awake() {
  _rectTransform = transform().AsRectTransform();
  if (engine::Transform* p = transform().parent()) _parent = p->AsRectTransform();
  engine::Vector3 local = transform().localPosition();
  _originPos = {local.x, local.y};
}

// Reaches the flight because MoveToTarget registers its tween with this same object as target.
void CoinAnim::OnDisable() { engine::Tweens::Kill(&gameObject()); }

void CoinAnim::Spawn() {
  gameObject().SetActive(true);
  transform().SetLocalPosition({_originPos.x, _originPos.y, 0});
  transform().SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(transform(), _toScale, _timeScale).SetEase(_easeScale);
}

void CoinAnim::MoveToTarget(engine::Vector2 toTarget, std::function<void()> callbackOnDone) {
  engine::Vector3 p = transform().position();
  engine::Ref<CoinAnim> self(this);
  engine::Tweens::Value(engine::Vector2{p.x, p.y}, toTarget, _timeMove,
                        [self](engine::Vector2 w) {
                          if (self) self->transform().SetPosition({w.x, w.y, 0});
                        })
      .SetEase(_easeMove)
      .SetTarget(&gameObject())
      .OnComplete([self, callbackOnDone] {
        // The callback runs while the coin is still at the target. It may destroy the coin, hence
        // the check that follows.
        if (callbackOnDone) callbackOnDone();
        if (!self) return;
        // Passing false keeps the local values on reparenting; the origin is then set relative to
        // that parent.
        if (self->_parent) self->transform().SetParent(self->_parent.Get(), false);
        self->transform().SetLocalPosition({self->_originPos.x, self->_originPos.y, 0});
        self->gameObject().SetActive(false);
        AudioManager* audio = AudioManager::Instance();
        if (audio && audio->CheckOnVibration()) VEK::Vibration::Vibrate(VEK::ImpactFeedbackStyle::Soft);
      });
}
