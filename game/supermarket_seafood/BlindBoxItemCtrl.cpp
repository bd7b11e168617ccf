/*
 * Takes a prize's box from closed to gone. Init restores the closed look, OnTapBox counts taps and
 * calls Open, and Open starts the box and character animations and schedules the reveal. The
 * reveal plays the prize's own animation, whose end calls CloseBox. _waitOpen is raised when Open
 * starts and turns taps away, and delayed callbacks hold a Ref so that they do nothing once this
 * object is gone.
 */
#include "game/supermarket_seafood/BlindBoxItemCtrl.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/AnimatorExtension.h"
#include "game/core/AudioManager.h"
#include "game/core/SpineUtils.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/SpringCtrl.h"
#include "game/ui/UIManager.h"

namespace {
// Initialises a graphic that is not yet valid before searching, so an animation is not reported
// missing just because the skeleton has not been built. A real miss is logged by name.
bool HasAnimation(CharacterCtrl* character, const std::string& name) {
  engine::SkeletonGraphic* graphic = character->Skeleton();
  if (!graphic) return false;
  if (!graphic->IsValid()) graphic->Initialize(false);
  if (graphic->skeleton() && graphic->skeleton()->data().FindAnimation(name)) return true;
  engine::Log::Warning("BlindBoxItemCtrl: the character has no animation '{}'", name);
  return false;
}
}  // namespace

void BlindBoxItemCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_blindEffect", _blindEffect);
  v.Field("_lightEffect", _lightEffect);
  v.Field("_blindBox", _blindBox);
  v.Field("_itemSlot", _itemSlot);
  v.Field("_animOnOpen", _animOnOpen);
  v.Field("_defaultAnim", _defaultAnim);
  v.Field("_delayTap", _delayTap);
  v.Field("_numTapToOpen", _numTapToOpen);
}

// Looked up on first use and cached. The result can be null when there is no item slot or it
// carries no animator, so callers check it.
engine::Animator* BlindBoxItemCtrl::ItemSlotAnimator() {
  if (!_itemSlotAnimator && _itemSlot) _itemSlotAnimator = _itemSlot->GetComponent<engine::Animator>();
  return _itemSlotAnimator.Get();
}

// Undoes what an earlier opening left behind: Open hides the box and its effect and shows the
// icon, while CloseBox disables the animator and the whole object. Without these resets a reused
// box would come back already opened.
bool BlindBoxItemCtrl::Init(SupermarketItemSO* item) {
  gameObject().SetActive(true);
  _isOpen = false;
  if (engine::Animator* animator = ItemSlotAnimator()) animator->SetEnabled(true);
  _countTap = 0;
  _waitOpen = false;
  if (_blindBox) {
    _blindBox->gameObject().SetActive(true);
    if (!_blindBox->IsValid()) _blindBox->Initialize(false);
    SpineUtils::SetSkins(_blindBox.Get(), {item ? item->GetParam(SupermarketItemSO::SkinParam) : std::string()});
    if (engine::AnimationState* state = _blindBox->animationState()) {
      if (_blindBox->skeleton()->data().FindAnimation(kBoxIdle)) state->SetAnimation(0, kBoxIdle, true);
    }
  }
  if (_blindEffect) _blindEffect->gameObject().SetActive(true);
  if (_itemSlot && _itemSlot->Icon()) _itemSlot->Icon()->SetEnabled(false);
  if (_lightEffect) _lightEffect->SetActive(false);
  return true;
}

void BlindBoxItemCtrl::OnTapBox() {
  if (_waitOpen) return;
  if (_blindBox)
    if (SpringCtrl* spring = _blindBox->GetComponent<SpringCtrl>()) spring->PlaySpring();
  ++_countTap;
  engine::Ref<BlindBoxItemCtrl> self(this);
  // Each tap schedules its own reset of the shared count. With the defaults, taps at 0 s and 0.3 s
  // reach 2 and open the box; with taps at 0 s and 0.6 s, the reset at 0.5 s comes between them
  // and the second tap counts as 1.
  engine::Tweens::DelayedCall(
      _delayTap,
      [self] {
        if (self) self->_countTap = 0;
      },
      &gameObject());
  if (_countTap >= _numTapToOpen) Open();
}

void BlindBoxItemCtrl::Open() {
  _waitOpen = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibration(VEK::ImpactFeedbackStyle::Rigid);
  engine::Ref<BlindBoxItemCtrl> self(this);

  UIManager* ui = UIManager::Instance();
  SupermarketLivePanel* live = ui ? ui->SupermarketLive() : nullptr;
  CharacterCtrl* character = live ? live->Character() : nullptr;
  StateMachine* machine = character ? character->GetComponent<StateMachine>() : nullptr;
  // Both animations must exist before the reaction starts, since the one-shot hands over to the
  // looping default when it ends. The machine is fetched from the character, so a non-null machine
  // also means HasAnimation gets a non-null character.
  if (machine && machine->CurrentState() == StateMachine::IdleState && HasAnimation(character, _animOnOpen) &&
      HasAnimation(character, _defaultAnim)) {
    engine::Ref<CharacterCtrl> who(character);
    character->PlayAnimByName(_animOnOpen, false, [self, who] {
      if (!self) return;
      self->_waitOpen = false;
      if (who) who->PlayAnimByName(self->_defaultAnim, true);
    });
  }

  // Stays 0 when the box has no opening animation, so the prize is still revealed, without the
  // wait.
  float endTime = 0;
  if (_blindBox && _blindBox->IsValid() && _blindBox->skeleton()->data().FindAnimation(kBoxOpen)) {
    engine::TrackEntryPtr entry = _blindBox->animationState()->SetAnimation(0, kBoxOpen, false);
    endTime = entry->animationEnd;
    engine::Ref<engine::SkeletonGraphic> box = _blindBox;
    entry->Complete.Add(this, [box](engine::TrackEntry*) {
      if (box) box->gameObject().SetActive(false);
    });
  } else {
    engine::Log::Warning("BlindBoxItemCtrl on '{}': the box has no animation '{}'", path(), kBoxOpen);
    if (_blindBox) _blindBox->gameObject().SetActive(false);
  }
  if (_blindEffect) _blindEffect->gameObject().SetActive(false);

  // The prize shows while the box is still playing: a 2 s opening reveals it at 1.2 s. The box
  // graphic is hidden separately, when its own animation completes.
  engine::Tweens::DelayedCall(
      kRevealAt * endTime,
      [self] {
        if (!self) return;
        if (self->_itemSlot && self->_itemSlot->Icon()) self->_itemSlot->Icon()->SetEnabled(true);
        self->_isOpen = true;
        AnimatorExtension::Play(self->ItemSlotAnimator(), kItemOpen, [self] {
          if (self) self->CloseBox();
        });
      },
      &gameObject());
}

void BlindBoxItemCtrl::CloseBox() {
  _waitOpen = false;
  if (engine::Animator* animator = ItemSlotAnimator()) animator->SetEnabled(false);
  gameObject().SetActive(false);
}
