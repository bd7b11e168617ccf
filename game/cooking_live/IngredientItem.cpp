/*
 * Runs an ingredient container as a small state machine: a touch or a finished pour asks
 * ChangeState for the next state, which stops any running pour, tells listeners and sets parent,
 * position, tilt and button. Pouring is a tween that drives _curVolume down to zero and passes the
 * remaining fraction to the pot. _curVolume outlives a state change, so a stopped pour resumes
 * where it was. Init must supply Info before pouring can do anything.
 */
#include "game/cooking_live/IngredientItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void IngredientItem::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", _icon);
  v.Field("_attachment", _attachment);
  v.Field("_potCtrl", _potCtrl);
  v.Field("_anim", _anim);
  v.Field("_fallPos", _fallPos);
  v.Field("Type", Type);
}

void IngredientItem::Awake() {
  _holder = transform().parent();
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, [this] { OnTouch(); });
}

bool IngredientItem::Init(IngredientSO* so) {
  Info = so;
  // A null ingredient still returns true; Info is then null, so PourOut later returns without
  // starting a tween.
  if (!so) return true;
  if (_icon) _icon->SetSprite(so->Icon);
  Type = so->Type;
  if (_potCtrl) _potCtrl->SetIngredSprite(Type, so->Material);
  return true;
}

void IngredientItem::OnTouch() {
  switch (_state) {
    case IngredientState::PourOut: ChangeState(IngredientState::Idle); break;
    case IngredientState::Idle: ChangeState(IngredientState::PourOut); break;
    case IngredientState::OnShelf:
      // Only a pick-up from the shelf refills the container; Idle and PourOut toggles keep what is
      // left.
      if (Info) _curVolume = Info->Volume;
      ChangeState(IngredientState::SwitchOptions);
      break;
    default: break;
  }
}

void IngredientItem::ChangeState(IngredientState state) {
  // Asking for the current state does nothing, not even the event. A new item starts in Lock, so
  // ChangeState(Lock) on it leaves its button untouched.
  if (state == _state) return;
  _state = state;
  onChangeState.Invoke(state);
  // Stops the volume from falling as soon as PourOut is left; the last value stays in _curVolume.
  _pour.Kill();
  if (_anim) _anim->gameObject().SetActive(false);
  auto* button = GetComponent<engine::Button>();
  auto interactable = [button](bool on) {
    if (button) button->SetInteractable(on);
  };
  switch (state) {
    case IngredientState::Lock: interactable(false); break;
    case IngredientState::SwitchOptions: break;
    case IngredientState::OnShelf:
      interactable(true);
      if (_holder) transform().SetParent(_holder.Get(), false);
      transform().SetLocalPosition({0, 0, 0});
      transform().SetLocalEulerAngles({0, 0, 0});
      gameObject().SetActive(true);
      break;
    case IngredientState::Hide:
      interactable(false);
      if (_holder) transform().SetParent(_holder.Get(), false);
      transform().SetLocalPosition({0, 0, 0});
      gameObject().SetActive(false);
      break;
    case IngredientState::Idle:
      interactable(true);
      // Puts back the normal icon after PourOut may have swapped in the open one.
      if (_icon && Info) _icon->SetSprite(Info->Icon);
      transform().SetLocalEulerAngles({0, 0, 0});
      if (_attachment) transform().SetParent(_attachment.Get(), false);
      transform().SetLocalPosition({0, 0, 0});
      break;
    case IngredientState::PourOut:
      interactable(true);
      PourOut();
      break;
  }
  // Runs after the switch because the icon may have changed there and its size must follow the new
  // sprite.
  if (_icon) _icon->SetNativeSize();
}

void IngredientItem::PourOut() {
  if (!Info) return;
  transform().SetLocalEulerAngles({0, 0, Info->ToAngle});
  if (_icon && Info->IconOpen) _icon->SetSprite(Info->IconOpen);
  if (_anim) {
    _anim->gameObject().SetActive(true);
    if (_fallPos) _anim->transform().SetParent(&_fallPos->transform(), false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&_anim->transform())) rect->SetAnchoredPosition({0, 0});
    if (Info->Icon) _anim->Play(Info->Icon->name());
  }
  engine::Ref<IngredientItem> self(this);
  // The volume is also the duration, so one unit pours per second: stopped at 1.2 of 3, the next
  // pour takes 1.2 seconds.
  _pour = engine::Tweens::Value(
              _curVolume, 0.0f, _curVolume,
              [self](float volume) {
                if (!self || !self->Info) return;
                const IngredientSO& info = *self->Info;
                const float share = info.Volume != 0 ? self->_curVolume / info.Volume : 0;
                // A full container stands at FromAngle and an empty one at ToAngle. With angles 0
                // and 90 and a share of 0.25, the tilt is 90 + 0.25 * (0 - 90) = 67.5.
                self->transform().SetLocalEulerAngles({0, 0, info.ToAngle + share * (info.FromAngle - info.ToAngle)});
                self->_curVolume = volume;
                if (self->_anim) self->_anim->transform().SetLocalEulerAngles({0, 0, 0});
                if (self->_potCtrl)
                  self->_potCtrl->SetIngredientVolume(self->Type, info.Volume != 0 ? volume / info.Volume : 0);
              })
              .SetTarget(this)
              .OnComplete([self] {
                // Ending through ChangeState also raises the event, returns the item to its holder
                // and deactivates it.
                if (self) self->ChangeState(IngredientState::Hide);
              });
}
