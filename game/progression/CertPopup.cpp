/*
 * Fills in and shows a pet's certificate, then saves the name on confirmation. A first certificate
 * also runs a chain: ActivePopup starts a delayed routine, which calls PlayStamp, whose sequence
 * reveals the seal. Confirm relies on the pet copied by ActivePopup, so the popup must be opened
 * through that method.
 */
#include "game/progression/CertPopup.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/UserData.h"
#include "game/progression/DirectPopup.h"
#include "game/progression/ItemDecorManager.h"

void CertPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("skeletonPet", skeletonPet);
  v.Field("textNamePet", textNamePet);
  v.Field("textDate", textDate);
  v.Field("textGuardian", textGuardian);
  v.Field("buttonConfirm", buttonConfirm);
  v.Field("_stamp", _stamp);
  v.Field("seal", seal);
  v.Field("_stampOffset", _stampOffset);
  v.Field("_timeMove", _timeMove);
  v.Field("_timeDelay", _timeDelay);
  v.Field("_introEase", _introEase);
  v.Field("_outtroEase", _outtroEase);
  v.Field("_tickSound", _tickSound);
}

void CertPopup::Awake() {
  Popup::Awake();
  engine::BindClick(buttonConfirm, this, &CertPopup::Confirm);
}

void CertPopup::ActivePopup(const ItemDecorData& pet, bool firstCert) {
  // A first certificate opens without its seal, which the stamp reveals later; a reopened one
  // shows it at once.
  if (seal) seal->SetEnabled(!firstCert);
  data = pet;
  DirectPopup::Activate(*this);
  if (skeletonPet) {
    skeletonPet->gameObject().SetActive(true);
    if (engine::AnimationState* state = skeletonPet->animationState()) state->SetAnimation(0, "idle-" + pet.name, true);
  }
  if (textGuardian) textGuardian->SetText(UserData::Instance().GetUserName());
  // Saved before the date is read back for the text below, so a new certificate shows the date
  // just written.
  if (firstCert) ItemDecorManager::SaveDateCertPet(pet.id);
  if (textDate) textDate->SetText(ItemDecorManager::GetDateCertPet(pet.id));
  if (textNamePet) textNamePet->SetText(ItemDecorManager::GetNamePet(pet.id, pet.name));
  if (!firstCert) return;
  // Reopening during the wait restarts it, so the earlier wait cannot start a second stamp.
  if (delayed_.IsRunning()) StopCoroutine(delayed_);
  delayed_ = StartCoroutine(StampLater(this));
}

engine::Routine CertPopup::StampLater(CertPopup* self) {
  co_await engine::WaitForSeconds{1.0f};
  self->PlayStamp();
}

void CertPopup::PlayStamp() {
  // With no stamp to animate, the seal is enabled directly; otherwise a first certificate would
  // stay unsealed.
  if (!_stamp || !seal) {
    if (seal) seal->SetEnabled(true);
    return;
  }
  _stamp->gameObject().SetActive(true);
  engine::Transform* parent = seal->transform().parent();
  const engine::Vector3 target = parent ? parent->position() : seal->transform().position();
  engine::Transform& stamp = _stamp->transform();
  engine::Ref<CertPopup> self(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.AppendInterval(0.2f);
  // Runs at once, outside the sequence, so the stamp spends the first 0.2 s at its offset. With
  // the default timings it lands and shows the seal at 0.5 s, rests until 0.8 s and is hidden at
  // 1.1 s.
  stamp.SetPosition(target + _stampOffset);
  sequence.Append(engine::Tweens::Move(stamp, target, _timeMove).SetEase(_introEase));
  sequence.AppendCallback([self] {
    if (self && self->seal) self->seal->SetEnabled(true);
  });
  sequence.AppendInterval(_timeDelay);
  sequence.Append(engine::Tweens::Move(stamp, target + _stampOffset, _timeMove).SetEase(_outtroEase));
  sequence.AppendCallback([self] {
    if (self && self->_stamp) self->_stamp->gameObject().SetActive(false);
  });
  sequence.SetTarget(&_stamp->gameObject());
  sequence_ = sequence;
}

void CertPopup::Confirm() {
  HidePopup(nullptr);
  const std::string name = textNamePet ? textNamePet->text() : std::string();
  ItemDecorManager::SaveNamePet(data.id, name);
  // Raised after the save, so a listener that looks the name up by this id finds the new one.
  ItemDecorManager::ChangeNameInCert().Invoke(data.id);
  if (ItemDecorManager* catalogue = ItemDecorManager::Instance()) catalogue->SetEquip(TypeItemDecor::pet, data.id);
}
